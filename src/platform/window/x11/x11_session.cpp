// The game's one X connection: opened and closed once, its atoms, the game's window, its errors.
#include "platform/window/x11/x11_session.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <unistd.h>
#include <vector>

#include "platform/window/stderr_capture.h"
#include "platform/window/x11/x11_properties.h"
#include "platform/window/x11/x11_session_xlib.h"

namespace {

// Xlib's error handler is the process's, and has no room for the session: the one it guards.
struct Error_trap {
    X11_session* session = nullptr;
    int glx_first_error = -1; // -1 without GLX
    // The handler found when the trap was first set, for every error the trap does not take.
    XErrorHandler previous = nullptr;
    int ignoring = 0; // scopes of X11_errors_ignored alive
};

Error_trap trap;

// GLX's errors for a drawable, or for the GLX window made on the game's window, that is gone.
bool is_glx_gone_drawable(int code) {
    constexpr int bad_drawable = 2;
    constexpr int bad_current_window = 5;
    constexpr int bad_window = 12;
    const int glx_code = code - trap.glx_first_error;
    return trap.glx_first_error >= 0 &&
           (glx_code == bad_drawable || glx_code == bad_current_window || glx_code == bad_window);
}

// Errors on raylib's connection come here too: GLX's about the game's window are among them.
int on_x_error(Display* display, XErrorEvent* error) {
    X11_session* session = trap.session;
    if (session == nullptr) {
        return trap.previous != nullptr ? trap.previous(display, error) : 0;
    }
    if (trap.ignoring > 0 && display == session->display) {
        return 0;
    }
    const bool about_the_window =
        session->game != 0 && error->resourceid == session->game &&
        (error->error_code == BadWindow || error->error_code == BadDrawable ||
         is_glx_gone_drawable(error->error_code));
    if (about_the_window) {
        session->window_destroyed = true;
        return 0;
    }
    // GLX names its own window for the game's, which went with it; the cover could not be made.
    if (session->window_destroyed &&
        (is_glx_gone_drawable(error->error_code) ||
         (session->cover != 0 && error->resourceid == session->cover))) {
        return 0;
    }
    return trap.previous != nullptr ? trap.previous(display, error) : 0;
}

// Sets the trap, keeping the handler it takes the place of (never itself); gives that handler.
XErrorHandler set_trap() {
    const XErrorHandler before = XSetErrorHandler(on_x_error);
    if (before != on_x_error) {
        trap.previous = before;
    }
    return before;
}

void intern_atoms(X11_session& session) {
    struct Named {
        const char* name;
        Atom* atom;
    };
    X11_atoms& atoms = session.atoms;
    const Named named[] = {
        {"_NET_WM_PID", &atoms.wm_pid},
        {"_NET_WM_STATE", &atoms.wm_state},
        {"_NET_WM_STATE_FULLSCREEN", &atoms.wm_state_fullscreen},
        {"_NET_ACTIVE_WINDOW", &atoms.active_window},
        {"_NET_SUPPORTED", &atoms.supported},
        {"_NET_CLIENT_LIST", &atoms.client_list},
        {"_NET_CURRENT_DESKTOP", &atoms.current_desktop},
        {"_NET_WORKAREA", &atoms.workarea},
        {"_NET_FRAME_EXTENTS", &atoms.frame_extents},
        {"_NET_MOVERESIZE_WINDOW", &atoms.moveresize_window},
    };
    std::vector<char*> names;
    for (const Named& each : named) {
        names.push_back(const_cast<char*>(each.name));
    }
    std::vector<Atom> interned(names.size(), None);
    // One round trip for them all.
    XInternAtoms(session.display, names.data(), static_cast<int>(names.size()), False,
                 interned.data());
    for (size_t i = 0; i < std::size(named); ++i) {
        *named[i].atom = interned[i];
    }
}

bool is_game_window(const X11_session& session, Window window, const char* title) {
    const std::vector<long> pid = x11_cardinals(session.display, window, session.atoms.wm_pid, 1);
    if (pid.size() != 1 || pid[0] != static_cast<long>(getpid())) {
        return false;
    }
    char* name = nullptr;
    const bool named = XFetchName(session.display, window, &name) != 0 && name != nullptr &&
                       std::strcmp(name, title) == 0;
    if (name != nullptr) {
        XFree(name);
    }
    return named;
}

// At most a few levels down: a window manager puts each window in a frame of its own.
Window game_window_under(const X11_session& session, Window under, const char* title, int depth) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(session.display, under, &root, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        if (is_game_window(session, children[i], title)) {
            found = children[i];
        } else if (depth > 1) {
            found = game_window_under(session, children[i], title, depth - 1);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

} // namespace

X11_session* open_x11_session(std::string& refusal) {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        return nullptr;
    }
    const Stderr_capture capture = begin_stderr_capture();
    Display* display = XOpenDisplay(nullptr);
    const std::string said = first_line(end_stderr_capture(capture));
    if (display == nullptr) {
        refusal = said.empty()
                      ? std::string("cannot connect to the X server at ") + name
                      : std::string("the X server at ") + name + " refused the connection: " + said;
        return nullptr;
    }
    auto* session = new X11_session;
    session->display = display;
    session->root = DefaultRootWindow(display);
    intern_atoms(*session);
    trap.session = session;
    return session;
}

void close_x11_session(X11_session* session) {
    if (session == nullptr) {
        return;
    }
    if (trap.session == session) {
        trap.session = nullptr;
    }
    XCloseDisplay(session->display);
    delete session;
}

void find_game_window(X11_session& session, const char* title) {
    // Other windows come and go while the tree is walked.
    const X11_errors_ignored ignored(session);
    session.game = game_window_under(session, session.root, title, 3);
}

void forgive_errors_about_game_window(X11_session& session) {
    int opcode = 0;
    int first_event = 0;
    int first_error = 0;
    if (XQueryExtension(session.display, "GLX", &opcode, &first_event, &first_error) != 0) {
        trap.glx_first_error = first_error;
    }
    set_trap();
}

X11_errors_ignored::X11_errors_ignored(X11_session& session) : display(session.display) {
    XSync(display, False);
    before = set_trap();
    ++trap.ignoring;
}

X11_errors_ignored::~X11_errors_ignored() {
    XSync(display, False);
    --trap.ignoring;
    XSetErrorHandler(before);
}
