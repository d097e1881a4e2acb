// A bar's value, as readers ask for it: AtkValue's calls, newer and older.
#include "platform/window/accessibility/accessible_node_record.h"

namespace {

void get_value_and_text(AtkValue* value, gdouble* current, gchar** text) {
    *current = node_of(value)->value;
    if (text != nullptr) {
        *text = nullptr;
    }
}

AtkRange* get_range(AtkValue* value) {
    return atk_range_new(0.0, node_of(value)->maximum, nullptr);
}

// Older readers ask for each figure on its own.
void set_double(GValue* into, double figure) {
    g_value_init(into, G_TYPE_DOUBLE);
    g_value_set_double(into, figure);
}

void get_current_value(AtkValue* value, GValue* into) {
    set_double(into, node_of(value)->value);
}

void get_minimum_value(AtkValue* /*value*/, GValue* into) {
    set_double(into, 0.0);
}

void get_maximum_value(AtkValue* value, GValue* into) {
    set_double(into, node_of(value)->maximum);
}

} // namespace

void init_value(gpointer iface, gpointer /*data*/) {
    auto* value = static_cast<AtkValueIface*>(iface);
    value->get_value_and_text = get_value_and_text;
    value->get_range = get_range;
    value->get_current_value = get_current_value;
    value->get_minimum_value = get_minimum_value;
    value->get_maximum_value = get_maximum_value;
}
