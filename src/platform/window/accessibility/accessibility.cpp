// The game on the accessibility bus: ATK's root, the bridge to AT-SPI, and the tree of what the
// window shows.
#include "platform/window/accessibility/accessibility.h"

#include <atk-bridge.h>
#include <deque>

#include "platform/window/accessibility/accessibility_listeners.h"
#include "platform/window/accessibility/accessibility_news.h"
#include "platform/window/accessibility/accessibility_probe.h"
#include "platform/window/accessibility/accessible_nodes.h"

namespace {

enum class Shown { nothing, buttons, panels };

struct Bus {
    bool acquired = false;
    bool joined = false;
    AtkObject* application = nullptr;
    AtkObject* frame = nullptr;
    Window_place (*place)() = nullptr;
    Shown shown = Shown::nothing;
    // What the frame holds now, as last told: its children and their names.
    std::vector<AtkObject*> children;
    std::vector<std::string> names;
    // The child with the focus (-1: none), focused for readers while the window is active.
    int focused = -1;
    bool active = false;
    // Whether a reader has found the application: the window's activation is told from then on,
    // since one told before the registry has the application reaches no reader.
    bool found = false;
    std::deque<int> presses;
};

Bus bus;

// The bridge and GLib would warn on standard error, where the game says only its own reasons
// (the bridge warns where a desktop bus has no accessibility bus). The default handler, unlike
// the structured log's writer, may be set whatever another library in the process set before.
void say_nothing(const gchar* /*domain*/, GLogLevelFlags /*level*/, const gchar* /*message*/,
                 gpointer /*data*/) {}

AtkObject* get_root() {
    return bus.application;
}

const gchar* get_toolkit_name() {
    return "raylib";
}

const gchar* get_toolkit_version() {
    return "1";
}

void be_the_toolkit() {
    auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
    util->get_root = get_root;
    util->get_toolkit_name = get_toolkit_name;
    util->get_toolkit_version = get_toolkit_version;
    util->add_global_event_listener = add_global_event_listener;
    util->remove_global_event_listener = remove_global_event_listener;
    util->add_key_event_listener = add_key_event_listener;
    util->remove_key_event_listener = remove_key_event_listener;
}

// A press is taken only from a button the window shows now.
bool press(const AtkObject* button) {
    if (bus.shown != Shown::buttons) {
        return false;
    }
    for (size_t index = 0; index < bus.children.size(); ++index) {
        if (bus.children[index] == button) {
            bus.presses.push_back(static_cast<int>(index));
            return true;
        }
    }
    return false;
}

Window_place where_the_window_is() {
    return bus.place != nullptr ? bus.place() : Window_place{};
}

// The frame's children become new ones when what it shows is no longer the same list.
bool replace_children(Shown shown, const std::vector<std::string>& names) {
    if (bus.shown == shown && bus.names == names) {
        return false;
    }
    remove_children(bus.frame);
    for (AtkObject* child : bus.children) {
        g_object_unref(child);
    }
    forget_news();
    bus.children.clear();
    bus.focused = -1;
    bus.presses.clear();
    bus.shown = shown;
    bus.names = names;
    return true;
}

void add_to_frame(AtkObject* child) {
    add_child(bus.frame, child);
    bus.children.push_back(child);
}

void place_bars(AtkObject* panel, const std::vector<Shown_bar>& bars, bool anew) {
    for (size_t index = 0; index < bars.size(); ++index) {
        const Shown_bar& bar = bars[index];
        AtkObject* node = nullptr;
        if (anew) {
            node = new_node(Node_kind::bar, ATK_ROLE_LEVEL_BAR, bar.name.c_str(), panel);
            add_child(panel, node);
            g_object_unref(node);
        } else {
            node = atk_object_ref_accessible_child(panel, static_cast<gint>(index));
            g_object_unref(node); // the panel keeps it
        }
        set_node_area(node, bar.area);
        set_node_value(node, bar.value, bar.maximum);
    }
}

// The focus leaves one child before it reaches the next: never two at once. Nothing in a window
// that is not active has the focus; the focus comes back with the window.
void show_focus() {
    for (size_t index = 0; index < bus.children.size(); ++index) {
        if (static_cast<int>(index) != bus.focused || !bus.active) {
            set_node_focused(bus.children[index], false);
        }
    }
    if (bus.active && bus.focused >= 0 && static_cast<size_t>(bus.focused) < bus.children.size()) {
        set_node_focused(bus.children[static_cast<size_t>(bus.focused)], true);
    }
}

// The window opens active, before any reader can know the application: a reader that finds it
// hears it activated then, with its focused control.
void found_by_reader() {
    if (!bus.found) {
        bus.found = true;
        if (bus.active) {
            tell_node_active(bus.frame);
        }
        show_focus();
    }
}

// A panel's name and its bars' names: a panel with other bars is another panel.
std::string panel_key(const Shown_panel& panel) {
    std::string key = panel.name;
    for (const Shown_bar& bar : panel.bars) {
        key += '\n' + bar.name;
    }
    return key;
}

// Long enough for a bus started on demand on a busy machine; a silent one is given up after it.
constexpr int bus_answer_limit_ms = 3000;
// What the window's first frame may wait for a bus that answers at once: a few frames.
constexpr int bus_moment_ms = 100;

// The tree, built meanwhile, goes on the bus that answered; without an answer the game goes on as
// without a bus.
void bus_answered(bool answered) {
    bus.joined = answered && atk_bridge_adaptor_init(nullptr, nullptr) == 0;
}

} // namespace

bool join_accessibility_bus(const char* title, Window_place (*place)()) {
    g_log_set_default_handler(say_nothing, nullptr);
    // The game's thread iterates the main context: the bridge's traffic is served there alone.
    bus.acquired = g_main_context_acquire(g_main_context_default()) != FALSE;
    if (!bus.acquired) {
        return false;
    }
    be_the_toolkit();
    set_node_hooks({where_the_window_is, press, found_by_reader});
    bus.place = place;
    bus.application = new_node(Node_kind::plain, ATK_ROLE_APPLICATION, title, nullptr);
    bus.frame = new_node(Node_kind::window, ATK_ROLE_FRAME, title, bus.application);
    add_child(bus.application, bus.frame);
    if (!ask_accessibility_bus(bus_answer_limit_ms, bus_answered)) {
        bus_answered(true);
    }
    await_accessibility_bus(bus_moment_ms);
    return true;
}

void leave_accessibility_bus() {
    // The objects go first, while the bridge that registered them can still forget them: after
    // its cleanup, their last unref reaches a registry already emptied (GLib 2.84 aborts there).
    // Those the bridge still holds (leased to a reader) are kept to the process's end: its cleanup
    // would finalize them after freeing the cache that watches them.
    if (bus.frame != nullptr) {
        replace_children(Shown::nothing, {});
        g_object_unref(bus.frame);
        g_object_unref(bus.application);
    }
    stop_asking_accessibility_bus();
    if (bus.joined) {
        keep_live_nodes();
        atk_bridge_adaptor_cleanup();
    }
    forget_listeners();
    if (bus.acquired) {
        g_main_context_release(g_main_context_default());
    }
    bus = Bus{};
}

void show_buttons_on_bus(const std::vector<Shown_button>& buttons, int focused) {
    if (bus.frame == nullptr) {
        return;
    }
    std::vector<std::string> names;
    names.reserve(buttons.size());
    for (const Shown_button& button : buttons) {
        names.push_back(button.caption);
    }
    if (replace_children(Shown::buttons, names)) {
        for (const Shown_button& button : buttons) {
            add_to_frame(new_node(Node_kind::button, ATK_ROLE_PUSH_BUTTON, button.caption.c_str(),
                                  bus.frame));
        }
    }
    for (size_t index = 0; index < buttons.size(); ++index) {
        set_node_area(bus.children[index], buttons[index].area);
    }
    forget_panels_told();
    bus.focused = focused >= 0 && static_cast<size_t>(focused) < buttons.size() ? focused : -1;
    show_focus();
}

void show_panels_on_bus(const std::vector<Shown_panel>& panels) {
    if (bus.frame == nullptr) {
        return;
    }
    std::vector<std::string> keys;
    keys.reserve(panels.size());
    for (const Shown_panel& panel : panels) {
        keys.push_back(panel_key(panel));
    }
    const bool anew = replace_children(Shown::panels, keys);
    for (size_t index = 0; index < panels.size(); ++index) {
        if (anew) {
            add_to_frame(
                new_node(Node_kind::plain, ATK_ROLE_PANEL, panels[index].name.c_str(), bus.frame));
        }
        set_node_area(bus.children[index], panels[index].area);
        place_bars(bus.children[index], panels[index].bars, anew);
    }
    // The focus is on a panel that is there, never on a button gone with the menu.
    bus.focused = panels.empty() ? -1 : 0;
    show_focus();
    panels_to_tell(bus.frame, panels);
}

void set_window_active_on_bus(bool active) {
    if (!bus.joined || bus.active == active) {
        return;
    }
    bus.active = active;
    set_node_active(bus.frame, active, bus.found);
    show_focus();
}

bool take_bus_press(int& button) {
    if (bus.presses.empty()) {
        return false;
    }
    button = bus.presses.front();
    bus.presses.pop_front();
    return true;
}

bool bus_press_pending() {
    return !bus.presses.empty();
}

bool on_accessibility_bus() {
    return bus.joined || asking_accessibility_bus();
}
