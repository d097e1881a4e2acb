// The accessibility bus's share of the game's one sleep: GLib's main context, where the bridge
// talks D-Bus, prepared and asked for its descriptors and its limit before the poll, then checked
// and dispatched after it. The game's thread owns the context: nothing else iterates it.
#include "platform/window/accessibility/accessibility.h"
#include "platform/window/accessibility/accessibility_news.h"

#include <glib.h>
#include <vector>

void begin_bus_sleep(Bus_sleep& sleep) {
    sleep.fds.clear();
    sleep.limit_ms = -1;
    if (!on_accessibility_bus()) {
        return;
    }
    tell_panels_before_sleep();
    GMainContext* context = g_main_context_default();
    g_main_context_prepare(context, &sleep.priority);
    std::vector<GPollFD> fds(8);
    for (;;) {
        const gint wanted = g_main_context_query(context, sleep.priority, &sleep.limit_ms,
                                                 fds.data(), static_cast<gint>(fds.size()));
        if (static_cast<size_t>(wanted) <= fds.size()) {
            fds.resize(static_cast<size_t>(wanted));
            break;
        }
        fds.resize(static_cast<size_t>(wanted));
    }
    for (const GPollFD& fd : fds) {
        sleep.fds.push_back({fd.fd, static_cast<short>(fd.events), 0});
    }
}

void end_bus_sleep(Bus_sleep& sleep, const pollfd* polled) {
    if (!on_accessibility_bus()) {
        return;
    }
    std::vector<GPollFD> fds;
    fds.reserve(sleep.fds.size());
    for (size_t index = 0; index < sleep.fds.size(); ++index) {
        fds.push_back({polled[index].fd, static_cast<gushort>(sleep.fds[index].events),
                       static_cast<gushort>(polled[index].revents)});
    }
    GMainContext* context = g_main_context_default();
    if (g_main_context_check(context, sleep.priority, fds.data(), static_cast<gint>(fds.size())) !=
        FALSE) {
        g_main_context_dispatch(context);
    }
}
