// The objects that ATK shows a reader: one kind of node for each role the window needs.
#pragma once
// Each node keeps what a reader asks of it (its area in the layout's units, its value, whether it
// has the focus, its children); the bus's side says where the layout is on the screen and what a
// press does.

#include <atk/atk.h>

#include "platform/window/accessibility/accessibility.h"

// A window is the frame: it is activated and deactivated.
enum class Node_kind { plain, button, bar, window };

// What the nodes ask of the bus's side.
struct Node_hooks {
    Window_place (*place)() = nullptr;
    // A reader's press on this button: true when it was taken.
    bool (*press)(const AtkObject* button) = nullptr;
    // A reader asked for the application's name: it knows the application now.
    void (*found)() = nullptr;
};
void set_node_hooks(const Node_hooks& given_hooks);

// A new node (one reference, the caller's) of that kind, role and name, a child of `parent`
// (none: null), holding a reference to it.
AtkObject* new_node(Node_kind kind, AtkRole role, const char* name, AtkObject* parent);

void set_node_area(AtkObject* node, Rectangle area);
// A bar's value and bounds (0 to maximum); readers are told of a change.
void set_node_value(AtkObject* node, float value, float maximum);
// Readers are told of a change.
void set_node_focused(AtkObject* node, bool focused);

// A window is active while it has the keyboard focus; readers are told of a change, when `told`,
// as a toolkit tells them (its state, then its activation or deactivation), or later.
void set_node_active(AtkObject* node, bool active, bool told);
void tell_node_active(AtkObject* node);
// Shown or hidden; readers are told of a change.
void set_node_showing(AtkObject* node, bool showing);

// Children, each told to readers as it comes and goes; the parent holds a reference to each.
void add_child(AtkObject* parent, AtkObject* child);
void remove_children(AtkObject* parent);

// Every node not yet finalized is kept alive for good: for the bus's leaving, before the bridge's
// cleanup.
void keep_live_nodes();
