// The bridge's listeners, kept as a toolkit keeps them.
#pragma once
// The AT-SPI bridge hears of changes and keys through AtkUtilClass's calls below, which a toolkit
// provides: the game's objects' signals, and each key of the window before the game acts on it.

#include <atk/atk.h>

guint add_global_event_listener(GSignalEmissionHook listener, const gchar* event_type);
void remove_global_event_listener(guint id);
guint add_key_event_listener(AtkKeySnoopFunc listener, gpointer data);
void remove_key_event_listener(guint id);
// On leaving the bus, after the bridge's cleanup.
void forget_listeners();
