// The accessibility bus asked on a thread of its own, through GDBus's blocking calls, which a
// cancellation ends; the answer comes to the main context, where a timer gives up on a bus that is
// slow to give one. GDBus's asynchronous calls would leave a thread of GLib's pool waking the
// game half a second and 15 seconds after, at the menu's rest.
#include "platform/window/accessibility/accessibility_probe.h"

#include <csignal>
#include <cstdlib>
#include <gio/gio.h>
#include <string>
#include <thread>

namespace {

struct Asking {
    GCancellable* cancellable = nullptr;
    guint timer = 0;
    void (*answered)(bool) = nullptr;
};

Asking asking;

void stop_asking() {
    if (asking.timer != 0) {
        g_source_remove(asking.timer);
    }
    if (asking.cancellable != nullptr) {
        g_cancellable_cancel(asking.cancellable);
        g_object_unref(asking.cancellable);
    }
    asking = Asking{};
}

// The end of the asking, once: an answer that comes after it (given up) tells nothing.
void finish(bool answered) {
    void (*tell)(bool) = asking.answered;
    stop_asking();
    if (tell != nullptr) {
        tell(answered);
    }
}

gboolean too_slow(gpointer /*data*/) {
    asking.timer = 0;
    finish(false);
    return G_SOURCE_REMOVE;
}

// The thread's answer, in the main context.
gboolean told(gpointer answered) {
    finish(GPOINTER_TO_INT(answered) != 0);
    return G_SOURCE_REMOVE;
}

// A connection to a message bus, which says Hello and has its answer before it is returned.
GDBusConnection* connected(const gchar* address, GCancellable* cancellable) {
    return g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, cancellable, nullptr);
}

void done_with(GDBusConnection* connection) {
    g_dbus_connection_close_sync(connection, nullptr, nullptr);
    g_object_unref(connection);
}

// The accessibility bus's address, as the session bus's org.a11y.Bus gives it; empty without.
std::string address_from_session(GCancellable* cancellable) {
    gchar* session_address =
        g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, cancellable, nullptr);
    if (session_address == nullptr) {
        return {};
    }
    GDBusConnection* session = connected(session_address, cancellable);
    g_free(session_address);
    if (session == nullptr) {
        return {};
    }
    GVariant* reply = g_dbus_connection_call_sync(
        session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr,
        G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, -1, cancellable, nullptr);
    done_with(session);
    if (reply == nullptr) {
        return {};
    }
    const gchar* address = nullptr;
    g_variant_get(reply, "(&s)", &address);
    std::string kept = address;
    g_variant_unref(reply);
    return kept;
}

// The bridge's own order: the address it is given, else the session bus's answer.
bool bus_answers(std::string address, GCancellable* cancellable) {
    if (address.empty()) {
        address = address_from_session(cancellable);
    }
    GDBusConnection* bus = address.empty() ? nullptr : connected(address.c_str(), cancellable);
    if (bus == nullptr) {
        return false;
    }
    done_with(bus);
    return true;
}

// GDBus ignores SIGPIPE for the whole process once it starts; the game's output keeps the
// signal's disposition that it was given (a write to a closed pipe ends it by SIGPIPE where that
// is the default). GDBus's own writes do not raise it. Started here, on the game's thread, from a
// look-up that reads nothing and waits on nothing, and the disposition put back at once.
void start_gdbus_keeping_sigpipe() {
    struct sigaction kept = {};
    sigaction(SIGPIPE, nullptr, &kept);
    g_free(g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, nullptr));
    sigaction(SIGPIPE, &kept, nullptr);
}

// Where the bridge would find the session bus itself: its address given, or the session's
// socket in the runtime folder. Elsewhere GDBus would start a bus (dbus-launch) to answer.
bool session_bus_at_hand() {
    const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (given != nullptr && *given != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime != nullptr && *runtime != '\0' &&
           g_file_test((std::string(runtime) + "/bus").c_str(), G_FILE_TEST_EXISTS) != FALSE;
}

} // namespace

bool ask_accessibility_bus(int limit_ms, void (*answered)(bool)) {
    stop_asking();
    const char* given = std::getenv("AT_SPI_BUS_ADDRESS");
    const bool address_given = given != nullptr && *given != '\0';
    if (!address_given && !session_bus_at_hand()) {
        return false;
    }
    start_gdbus_keeping_sigpipe();
    asking.cancellable = g_cancellable_new();
    asking.answered = answered;
    asking.timer = g_timeout_add(static_cast<guint>(limit_ms), too_slow, nullptr);
    // The thread holds the cancellation as long as it runs: a bus given up may keep it a while.
    std::thread([address = std::string(address_given ? given : ""),
                 cancellable = G_CANCELLABLE(g_object_ref(asking.cancellable))] {
        const bool answers = bus_answers(address, cancellable);
        g_object_unref(cancellable);
        g_main_context_invoke(nullptr, told, GINT_TO_POINTER(answers ? 1 : 0));
    }).detach();
    return true;
}

void await_accessibility_bus(int moment_ms) {
    GMainContext* context = g_main_context_default();
    const gint64 until = g_get_monotonic_time() + gint64{moment_ms} * 1000;
    while (asking_accessibility_bus() && g_get_monotonic_time() < until) {
        // The answer, or the moment's end, whichever comes first.
        GSource* moment =
            g_timeout_source_new(static_cast<guint>((until - g_get_monotonic_time()) / 1000 + 1));
        g_source_set_callback(
            moment, [](gpointer) { return static_cast<gboolean>(G_SOURCE_REMOVE); }, nullptr,
            nullptr);
        g_source_attach(moment, context);
        g_main_context_iteration(context, TRUE);
        g_source_destroy(moment);
        g_source_unref(moment);
    }
}

bool asking_accessibility_bus() {
    return asking.answered != nullptr;
}

void stop_asking_accessibility_bus() {
    stop_asking();
}
