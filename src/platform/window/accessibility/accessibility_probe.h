// Whether the accessibility bus answers, asked without holding the game.
#pragma once
// The bridge to AT-SPI joins the bus with calls that block, without a limit where the bus
// accepts and never answers (a stopped daemon, a silent socket): the game would show nothing and
// heed nothing meanwhile. So the bus is asked first, in the background of GLib's main context,
// which the game's sleep serves: the bus's address (AT_SPI_BUS_ADDRESS, or the session bus's
// org.a11y.Bus), then a connection to it greeted and answered. Within the accessibility module.

// Starts the asking; `answered` is told once, from the main context's dispatch: true where the
// bus answered, false where it cannot be found or did not answer within `limit_ms`. False, and
// nothing asked, where the session bus is not at hand (no address, no socket in the runtime
// folder): the bridge looks for the bus its own way then (the X root window's AT_SPI_BUS).
bool ask_accessibility_bus(int limit_ms, void (*answered)(bool));
// Waits for the answer a moment at most, as a bus that answers gives it at once: joined then
// before the window's first frame, and the asking's traffic over before the game sleeps.
void await_accessibility_bus(int moment_ms);
// Whether the bus is being asked still.
bool asking_accessibility_bus();
// Gives up the asking: `answered` is not told.
void stop_asking_accessibility_bus();
