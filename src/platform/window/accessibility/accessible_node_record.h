// The record behind each node a reader sees, for the files that give the nodes their calls.
#pragma once

#include <atk/atk.h>

#include "raylib.h"

// GObject makes these, zeroed: plain fields only.
struct Node {
    AtkObject object;
    Rectangle area;
    float value;
    float maximum;
    gboolean focused;
    gboolean active;
    gboolean hidden;
    GPtrArray* children;
};

inline Node* node_of(gpointer object) {
    return reinterpret_cast<Node*>(object);
}

// A bar's AtkValue interface.
void init_value(gpointer iface, gpointer data);
