// The bridge's listeners: emission hooks on the objects' signals, and the window's keys told to
// it before the game sees them, as a toolkit's key snooper tells them, so that a reader's command
// (Insert+H, KP_Enter) is consumed there.
#include "platform/window/accessibility/accessibility_listeners.h"

#include <vector>

#include "platform/window/accessibility/accessibility.h"

namespace {

// A listener of the bridge's: the signal it hears and the hook that hears it (0: removed).
struct Event_listener {
    guint signal = 0;
    gulong hook = 0;
};

std::vector<Event_listener> event_listeners; // by id, from 1

struct Key_listener {
    AtkKeySnoopFunc listen = nullptr; // null: removed
    gpointer data = nullptr;
};

std::vector<Key_listener> key_listeners; // by id, from 1

AtkKeyEventStruct atk_key_of(const Window_key& key) {
    AtkKeyEventStruct event{};
    event.type = key.pressed ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
    event.state = key.modifiers;
    event.keyval = key.keysym;
    event.length = static_cast<gint>(key.text.size());
    // The bridge copies the string; it never writes to it.
    event.string = const_cast<gchar*>(key.text.c_str());
    event.keycode = static_cast<guint16>(key.keycode);
    event.timestamp = key.time_ms;
    return event;
}

} // namespace

// The bridge learns of changes through these listeners, which a toolkit provides: each event
// type names a class and its signal ("Gtk:AtkObject:state-change"), heard by an emission hook.
guint add_global_event_listener(GSignalEmissionHook listener, const gchar* event_type) {
    gchar** parts = g_strsplit(event_type, ":", 3);
    guint id = 0;
    if (g_strv_length(parts) == 3) {
        const GType type = g_type_from_name(parts[1]);
        const guint signal = type != 0 ? g_signal_lookup(parts[2], type) : 0;
        if (signal != 0) {
            event_listeners.push_back(
                {signal, g_signal_add_emission_hook(signal, 0, listener, nullptr, nullptr)});
            id = static_cast<guint>(event_listeners.size());
        }
    }
    g_strfreev(parts);
    return id;
}

void remove_global_event_listener(guint id) {
    if (id == 0 || id > event_listeners.size() || event_listeners[id - 1].hook == 0) {
        return;
    }
    Event_listener& listener = event_listeners[id - 1];
    g_signal_remove_emission_hook(listener.signal, listener.hook);
    listener.hook = 0;
}

guint add_key_event_listener(AtkKeySnoopFunc listener, gpointer data) {
    key_listeners.push_back({listener, data});
    return static_cast<guint>(key_listeners.size());
}

void remove_key_event_listener(guint id) {
    if (id > 0 && id <= key_listeners.size()) {
        key_listeners[id - 1] = Key_listener{};
    }
}

void forget_listeners() {
    event_listeners.clear();
    key_listeners.clear();
}

// Every listener hears the key, as a toolkit's snooper does, even once one has consumed it.
bool key_taken_by_bus(const Window_key& key) {
    if (!on_accessibility_bus()) {
        return false;
    }
    AtkKeyEventStruct event = atk_key_of(key);
    bool taken = false;
    // A listener may add or remove listeners while it runs: by index, never by iterator.
    for (size_t index = 0; index < key_listeners.size(); ++index) {
        const Key_listener listener = key_listeners[index];
        if (listener.listen != nullptr && listener.listen(&event, listener.data) != 0) {
            taken = true;
        }
    }
    return taken;
}
