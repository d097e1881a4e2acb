// The nodes a reader sees: an AtkObject with an area, and buttons and bars built on it.
#include "platform/window/accessibility/accessible_nodes.h"

#include <algorithm>
#include <vector>

#include "platform/window/accessibility/accessible_extents.h"
#include "platform/window/accessibility/accessible_node_record.h"

namespace {

// Registers GObject types that answer ATK's questions about the window, and lets the game change
// what they answer. Setters write plain fields in the node, and those that tell readers compare
// first, so setting the same value again sends nothing; readers pull the fields back through the
// class and interface calls filled in here. The window's place, presses and the reading of the
// application's name go out through the hooks, each of which may be null. A node is listed from
// new_node until it is finalized or keep_live_nodes pins it.
struct Node_class {
    AtkObjectClass object_class;
};

Node_hooks hooks;
// ATK's own class, which get_name and finalize pass on to. Only the base node's class init sets
// it: run again for a button, that init would find the node class as parent, and finalize would
// call itself without end.
GObjectClass* atk_object_class = nullptr;
// Every node not yet finalized, for the bus's leaving.
std::vector<AtkObject*> live_nodes;

Extents_from extents_from(AtkCoordType coordinates) {
    switch (coordinates) {
    case ATK_XY_SCREEN:
        return Extents_from::screen;
    case ATK_XY_PARENT:
        return Extents_from::parent;
    default:
        return Extents_from::window;
    }
}

// What the layout shows: its area where the layout is drawn, on the screen, in the window, or in
// its parent, as the reader asks.
void get_extents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height,
                 AtkCoordType coordinates) {
    const Node* node = node_of(component);
    const Window_place place = hooks.place != nullptr ? hooks.place() : Window_place{};
    AtkObject* parent = node->object.accessible_parent;
    // A child of the frame gets no outer area, so its corner stays measured from the window. Any
    // other parent is cast to Node unchecked, so it must be a node made here.
    const Rectangle* outer =
        parent != nullptr && parent->role != ATK_ROLE_FRAME ? &node_of(parent)->area : nullptr;
    const Extents_from from = extents_from(coordinates);
    const Extents extents = node->object.role == ATK_ROLE_FRAME
                                ? window_extents(place, from)
                                : node_extents(place, node->area, outer, from);
    *x = extents.x;
    *y = extents.y;
    *width = extents.width;
    *height = extents.height;
}

void init_component(gpointer iface, gpointer /*data*/) {
    static_cast<AtkComponentIface*>(iface)->get_extents = get_extents;
}

gboolean do_action(AtkAction* action, gint index) {
    const bool taken = index == 0 && hooks.press != nullptr && hooks.press(ATK_OBJECT(action));
    return taken ? TRUE : FALSE;
}

gint get_n_actions(AtkAction* /*action*/) {
    return 1;
}

const gchar* get_action_name(AtkAction* /*action*/, gint index) {
    return index == 0 ? "click" : nullptr;
}

void init_action(gpointer iface, gpointer /*data*/) {
    auto* action = static_cast<AtkActionIface*>(iface);
    action->do_action = do_action;
    action->get_n_actions = get_n_actions;
    action->get_name = get_action_name;
}

gint get_n_children(AtkObject* object) {
    return static_cast<gint>(node_of(object)->children->len);
}

AtkObject* ref_child(AtkObject* object, gint index) {
    GPtrArray* children = node_of(object)->children;
    if (index < 0 || static_cast<guint>(index) >= children->len) {
        return nullptr;
    }
    // The caller gets a reference of its own and must release it; the array keeps its own.
    return ATK_OBJECT(g_object_ref(g_ptr_array_index(children, static_cast<guint>(index))));
}

gint get_index_in_parent(AtkObject* object) {
    if (object->accessible_parent == nullptr) {
        return -1;
    }
    guint index = 0;
    GPtrArray* siblings = node_of(object->accessible_parent)->children;
    // A node can name a parent before add_child has put it in the array, as new_node sets the
    // parent alone; it has no index until then and gives -1.
    return g_ptr_array_find(siblings, object, &index) != FALSE ? static_cast<gint>(index) : -1;
}

AtkStateSet* ref_state_set(AtkObject* object) {
    AtkStateSet* states = atk_state_set_new();
    // The application gets an empty set, without even the enabled state that other nodes have.
    if (object->role == ATK_ROLE_APPLICATION) {
        return states;
    }
    const Node* node = node_of(object);
    atk_state_set_add_state(states, ATK_STATE_ENABLED);
    atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
    // The field says hidden rather than shown, so a new node, zeroed by GObject, starts out
    // visible.
    if (node->hidden == FALSE) {
        atk_state_set_add_state(states, ATK_STATE_VISIBLE);
        atk_state_set_add_state(states, ATK_STATE_SHOWING);
    }
    if (node->active != FALSE) {
        atk_state_set_add_state(states, ATK_STATE_ACTIVE);
    }
    if (object->role == ATK_ROLE_PUSH_BUTTON || object->role == ATK_ROLE_PANEL) {
        atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
    }
    if (node->focused != FALSE) {
        atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    }
    return states;
}

const gchar* get_name(AtkObject* object) {
    if (object->role == ATK_ROLE_APPLICATION && hooks.found != nullptr) {
        hooks.found();
    }
    // Calls ATK's implementation directly, since atk_object_get_name would come back to this
    // function.
    return ATK_OBJECT_CLASS(atk_object_class)->get_name(object);
}

void finalize(GObject* object) {
    // Taken off the list before the children are released: that may finalize them in turn, and
    // each then edits the same list. After keep_live_nodes has emptied it, this finds nothing and
    // does no harm.
    live_nodes.erase(std::remove(live_nodes.begin(), live_nodes.end(), ATK_OBJECT(object)),
                     live_nodes.end());
    g_ptr_array_unref(node_of(object)->children);
    atk_object_class->finalize(object);
}

void init_node_class(gpointer klass, gpointer /*data*/) {
    atk_object_class = G_OBJECT_CLASS(g_type_class_peek_parent(klass));
    G_OBJECT_CLASS(klass)->finalize = finalize;
    AtkObjectClass* object_class = ATK_OBJECT_CLASS(klass);
    object_class->get_name = get_name;
    object_class->get_n_children = get_n_children;
    object_class->ref_child = ref_child;
    object_class->get_index_in_parent = get_index_in_parent;
    object_class->ref_state_set = ref_state_set;
}

void init_node(GTypeInstance* instance, gpointer /*klass*/) {
    // Runs for the derived kinds too, as GObject initializes an instance from its base type down.
    // The free function makes removal from the array drop the parent's reference to the child.
    node_of(instance)->children = g_ptr_array_new_with_free_func(g_object_unref);
}

GType register_node_type(GType parent, const char* name, GClassInitFunc class_init,
                         GInstanceInitFunc init, GInterfaceInitFunc iface_init, GType iface) {
    const GType type = g_type_register_static_simple(parent, name, sizeof(Node_class), class_init,
                                                     sizeof(Node), init, GTypeFlags{});
    const GInterfaceInfo info{iface_init, nullptr, nullptr};
    g_type_add_interface_static(type, iface, &info);
    return type;
}

GType type_of(Node_kind kind) {
    // Function statics register each type once, at the first call, as GObject refuses a name
    // registered twice. The base node comes first because the others take it as their parent.
    static const GType node = register_node_type(ATK_TYPE_OBJECT, "QuorvelNode", init_node_class,
                                                 init_node, init_component, ATK_TYPE_COMPONENT);
    static const GType button =
        register_node_type(node, "QuorvelButton", nullptr, nullptr, init_action, ATK_TYPE_ACTION);
    static const GType bar =
        register_node_type(node, "QuorvelBar", nullptr, nullptr, init_value, ATK_TYPE_VALUE);
    // AtkWindow has signals alone, no calls.
    static const GType window =
        register_node_type(node, "QuorvelWindow", nullptr, nullptr, nullptr, ATK_TYPE_WINDOW);
    switch (kind) {
    case Node_kind::window:
        return window;
    case Node_kind::button:
        return button;
    case Node_kind::bar:
        return bar;
    case Node_kind::plain:
        break;
    }
    return node;
}

// A node's flag set to `value`: true when that changed it.
bool set_flag(gboolean& flag, bool value) {
    // A gboolean is an int, so it is reduced to true or false before it is compared.
    if ((flag != FALSE) == value) {
        return false;
    }
    flag = value ? TRUE : FALSE;
    return true;
}

} // namespace

void set_node_hooks(const Node_hooks& given_hooks) {
    hooks = given_hooks;
}

AtkObject* new_node(Node_kind kind, AtkRole role, const char* name, AtkObject* parent) {
    auto* object = ATK_OBJECT(g_object_new(type_of(kind), nullptr));
    live_nodes.push_back(object);
    atk_object_initialize(object, nullptr);
    atk_object_set_role(object, role);
    atk_object_set_name(object, name);
    if (parent != nullptr) {
        atk_object_set_parent(object, parent);
    }
    return object;
}

// Sends no signal: the new area is seen when a reader next asks for extents.
void set_node_area(AtkObject* node, Rectangle area) {
    node_of(node)->area = area;
}

void set_node_value(AtkObject* node, float value, float maximum) {
    Node* bar = node_of(node);
    const bool changed = bar->value != value || bar->maximum != maximum;
    // Both figures are stored before the notice, so a handler that reads the bar back finds the
    // new pair. Going from 30 of 30 to 25 of 30 notifies once.
    bar->value = value;
    bar->maximum = maximum;
    if (changed) {
        g_object_notify(G_OBJECT(node), "accessible-value");
    }
}

void set_node_focused(AtkObject* node, bool focused) {
    if (set_flag(node_of(node)->focused, focused)) {
        atk_object_notify_state_change(node, ATK_STATE_FOCUSED, focused ? TRUE : FALSE);
    }
}

void set_node_active(AtkObject* node, bool active, bool told) {
    // The flag is set whether or not readers are told. With `told` false the change stays silent
    // until tell_node_active is called, and setting the same value again will not announce it.
    if (set_flag(node_of(node)->active, active) && told) {
        tell_node_active(node);
    }
}

// Sends the flag as it stands without comparing, so each call is heard. The node must be of the
// window kind, as the activation signals belong to AtkWindow.
void tell_node_active(AtkObject* node) {
    const gboolean active = node_of(node)->active;
    atk_object_notify_state_change(node, ATK_STATE_ACTIVE, active);
    g_signal_emit_by_name(node, active != FALSE ? "activate" : "deactivate");
}

void set_node_showing(AtkObject* node, bool showing) {
    // The flag is the reverse of the argument: showing true stores hidden false.
    if (set_flag(node_of(node)->hidden, !showing)) {
        atk_object_notify_state_change(node, ATK_STATE_VISIBLE, showing ? TRUE : FALSE);
        atk_object_notify_state_change(node, ATK_STATE_SHOWING, showing ? TRUE : FALSE);
    }
}

void add_child(AtkObject* parent, AtkObject* child) {
    GPtrArray* children = node_of(parent)->children;
    g_ptr_array_add(children, g_object_ref(child));
    // The child is in the array already, so the index is the last place: 2 for a third child.
    g_signal_emit_by_name(parent, "children-changed::add", children->len - 1, child);
}

void remove_children(AtkObject* parent) {
    GPtrArray* children = node_of(parent)->children;
    while (children->len > 0) {
        // Taken from the end, so each index told is right when it is told and no sibling shifts:
        // three children go as 2, 1, 0.
        const guint last = children->len - 1;
        // Removal drops the array's reference, perhaps the last one; this extra one keeps the
        // child alive until both signals have gone out.
        gpointer child = g_object_ref(g_ptr_array_index(children, last));
        g_ptr_array_remove_index(children, last);
        atk_object_notify_state_change(ATK_OBJECT(child), ATK_STATE_DEFUNCT, TRUE);
        g_signal_emit_by_name(parent, "children-changed::remove", last, child);
        g_object_unref(child);
    }
}

// The bridge holds a node it has leased to a reader for some seconds, and its cleanup releases
// those last references after it has freed the cache that watches the nodes' ends: a node
// finalized there or later reaches freed memory. Those still alive are kept to the process's end.
void keep_live_nodes() {
    for (AtkObject* node : live_nodes) {
        // This reference is never given back, so the count cannot fall to zero through others'
        // releases. Clearing the list afterwards keeps a second call from adding more.
        g_object_ref(node);
    }
    live_nodes.clear();
}
