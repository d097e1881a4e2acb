// The game's window watched on the session's connection: its exposures, presses and end seen.
#include "platform/window/x11/x11_watch.h"

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/window/x11/x11_session_xlib.h"

namespace {

bool same_peer(int fd, const sockaddr_storage& peer, socklen_t peer_length) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    return getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
           length == peer_length && std::memcmp(&address, &peer, length) == 0;
}

// Only one client may select presses on a window, and raylib's GLFW has them on the game's: an
// input-only window of the watch's own, laid over it, takes them instead, as the server delivers
// them (after grabs, the button mapping and the window manager's bindings), however soon the
// release follows. It selects nothing else, so that motion, crossings and keys go on to raylib's
// window beneath. A window shows only within its parent: one of the largest size covers the
// game's at whatever size it takes, with no resize to follow late.
Window cover_for_presses(Display* display, Window window) {
    constexpr unsigned int largest = 32767;
    XSetWindowAttributes attributes{};
    attributes.event_mask = ButtonPressMask;
    const Window cover = XCreateWindow(display, window, 0, 0, largest, largest, 0, 0, InputOnly,
                                       CopyFromParent, CWEventMask, &attributes);
    XMapWindow(display, cover);
    return cover;
}

// A press hands the pointer to the client that took it until the release: handed back at once,
// the moves made while the button is held reach raylib's window, and its pointer position with
// them. At the press's time, a hold that a later press began is left alone.
void note_press(Display* display, const XButtonEvent& press, X11_news& news) {
    XUngrabPointer(display, press.time);
    if (press.button == Button1) {
        news.pressed = true;
        news.press_x = press.x;
        news.press_y = press.y;
    }
}

} // namespace

void watch_game_window(X11_session& session, bool in_glfws_place) {
    Display* display = session.display;
    if (session.game != 0) {
        XSelectInput(display, session.game,
                     StructureNotifyMask | (in_glfws_place ? ExposureMask : 0));
        forgive_errors_about_game_window(session);
        if (in_glfws_place) {
            session.cover = cover_for_presses(display, session.game);
        }
    }
    // A desktop sets its new scale in the root's resources (Xft.dpi) while the game runs.
    XSelectInput(display, session.root, PropertyChangeMask);
    XFlush(display);
}

int x11_session_fd(const X11_session& session) {
    return ConnectionNumber(session.display);
}

bool x11_watch_takes_presses(const X11_session& session) {
    return session.cover != 0;
}

bool x11_session_events_held(const X11_session& session) {
    return XEventsQueued(session.display, QueuedAlready) > 0;
}

int find_raylibs_display_fd(const X11_session& session) {
    sockaddr_storage peer{};
    socklen_t peer_length = sizeof peer;
    const int own_fd = ConnectionNumber(session.display);
    if (getpeername(own_fd, reinterpret_cast<sockaddr*>(&peer), &peer_length) != 0) {
        return -1;
    }
    DIR* fds = opendir("/proc/self/fd");
    if (fds == nullptr) {
        return -1;
    }
    int found = -1;
    while (const dirent* entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        struct stat status = {};
        if (entry->d_name[0] == '.' || fd == own_fd || fd == dirfd(fds) ||
            fstat(fd, &status) != 0 || !S_ISSOCK(status.st_mode)) {
            continue;
        }
        if (same_peer(fd, peer, peer_length)) {
            found = fd;
            break;
        }
    }
    closedir(fds);
    return found;
}

void read_x11_watch(X11_session& session, X11_news& news) {
    Display* display = session.display;
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        news.exposed = news.exposed || event.type == Expose;
        if (event.type == ButtonPress && session.cover != 0 &&
            event.xbutton.window == session.cover) {
            note_press(display, event.xbutton, news);
        }
        if (event.type == DestroyNotify && session.game != 0 &&
            event.xdestroywindow.window == session.game) {
            session.window_destroyed = true;
        }
        news.resources_changed =
            news.resources_changed ||
            (event.type == PropertyNotify && event.xproperty.atom == XA_RESOURCE_MANAGER);
    }
    news.destroyed = session.window_destroyed;
}
