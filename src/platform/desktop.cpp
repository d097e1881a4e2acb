// The desktop's state in one place, start-up in its order, and the window served from one event
// source: looks at its events, waits, repaints of the fight's frame.
#include "platform/desktop.h"

#include <cstdio>
#include <iostream>
#include <poll.h>
#include <utility>

#include "platform/console/command_line.h"
#include "platform/console/console_output.h"
#include "platform/console/console_waits.h"
#include "platform/key_queue.h"
#include "platform/window/accessibility/reader_place.h"
#include "platform/window/drawable_size.h"
#include "platform/window/event_source.h"
#include "platform/window/icon.h"
#include "platform/window/layout_view.h"
#include "platform/window/open_window.h"
#include "platform/window/window_fit.h"
#include "platform/window/window_system.h"
#include "platform/window/x11/terminal_window.h"
#include "platform/window/x11/window_size.h"

namespace {

struct Desktop {
    // The size the game lays its screens out at, none until the window opens for it, and the
    // window's least size.
    Window_sizes sizes;
    Event_source source = raylib_source();
    // raylib forgets a close request at its next look at the events: it is kept here.
    bool close_kept = false;
    // The fight's frame, drawn again on exposure while a turn waits at the terminal.
    std::function<void()> fight_frame;
    // Keys pressed, kept from raylib's queue, which each look at the events empties.
    Key_queue keys;
    // The terminal the fight is played at, and the game's window beside it.
    Terminal_window terminal;
};

Desktop desktop;

void keep_close_request() {
    if (WindowShouldClose() || desktop.source.take_close()) {
        desktop.close_kept = true;
    }
}

void keep_key_presses() {
    for (int key = GetKeyPressed(); key != 0; key = GetKeyPressed()) {
        if (key == KEY_F11) {
            toggle_full_screen(desktop.source.on_x11);
            continue;
        }
        desktop.keys.emplace_back(key, IsKeyDown(KEY_LEFT_SHIFT) || IsKeyDown(KEY_RIGHT_SHIFT));
    }
}

Layout_view window_view() {
    return fit_layout(desktop.sizes.layout, {static_cast<float>(GetRenderWidth()),
                                             static_cast<float>(GetRenderHeight())});
}

Window_place window_place() {
    return place_for_readers(window_view(), desktop.source.on_x11);
}

// One look at the window's events: raylib's (GLFW answers pings), with the close request and the
// keys kept before raylib's look forgets them and after, then the source's own.
void look_at_window_events() {
    keep_close_request();
    keep_key_presses();
    PollInputEvents();
    keep_window_drawable();
    keep_close_request();
    keep_key_presses();
    desktop.source.read_events();
    set_window_active_on_bus(IsWindowFocused());
}

// Handles what the window received: a new scale of the desktop resizes it; while a turn waits,
// an exposed window gets the fight's frame again.
void serve_window() {
    for (;;) {
        look_at_window_events();
        if (desktop.source.take_resources_change() && window_x11_session() != nullptr) {
            follow_desktop_scale(*window_x11_session(), desktop.sizes);
        }
        if (!desktop.fight_frame || !desktop.source.take_exposure() ||
            desktop.source.window_gone()) {
            return;
        }
        desktop.fight_frame(); // its EndDrawing looks at the events again
    }
}

// Whether another client has destroyed the window, from what the server has sent so far: a
// destruction that came in with the console's input is not yet read, and drawing on the
// destroyed window is no longer harmless (Mesa 26 asks for gigabytes).
bool window_destroyed() {
    desktop.source.read_events();
    return desktop.source.window_gone();
}

void forget_presses_and_keys() {
    Vector2 ignored{};
    desktop.source.take_press(ignored);
    int button = 0;
    while (take_bus_press(button)) {
    }
    keep_key_presses();
    desktop.keys.clear();
}

bool key_pending() {
    keep_key_presses();
    return !desktop.keys.empty();
}

// The console cannot be read or written now: the window is served until descriptor `fd` is ready
// for `events` (POLLIN, POLLOUT).
void wait_for_console(int fd, short events) {
    const pollfd console{fd, events, 0};
    if (!IsWindowReady()) {
        pollfd alone = console;
        poll(&alone, 1, -1);
        return;
    }
    // Clicks on the fight's screen are no clicks on the menu.
    for (;;) {
        serve_window();
        forget_presses_and_keys();
        if (desktop.source.wait(console)) {
            return;
        }
    }
}

// The console is another job's for now: the window is served, then left for a moment before
// the console is looked at again.
void wait_while_console_elsewhere() {
    // Short enough for a window manager's ping, which allows seconds, and for a repaint.
    constexpr int moment_ms = 50;
    if (IsWindowReady()) {
        serve_window();
        forget_presses_and_keys();
    }
    sleep_on({-1, -1}, moment_ms, {-1, 0, 0});
}

void close_window_before_failed_exit() {
    if (IsWindowReady()) {
        CloseWindow();
    }
}

} // namespace

int start_desktop(int argc, const char* const* argv, int width, int height, const char* title) {
    use_console_output(program_name);
    hand_console_waits(
        {wait_for_console, wait_while_console_elsewhere, close_window_before_failed_exit});
    const int status = handle_command_line(argc, argv);
    if (status >= 0) {
        return status;
    }
    keep_standard_streams_open();
    // The desktop's scale (Xft.dpi on X11, the output's on Wayland): a window of twice the pixels
    // at 192 dpi, where the layout is drawn at twice the size. Where raylib cannot, the window is
    // given its size once open, on X11.
    if (raylib_may_scale_window()) {
        SetConfigFlags(FLAG_WINDOW_HIGHDPI);
    }
    SetConfigFlags(FLAG_WINDOW_RESIZABLE);
    const bool terminal_looked_for = choose_window_system() && fight_at_a_terminal();
    desktop.terminal = note_window_at_start(terminal_looked_for ? window_x11_session() : nullptr);
    if (!open_window(width, height, title, program_name)) {
        end_window_system();
        return 1;
    }
    desktop.sizes = sizes_of_layout(width, height);
    SetWindowMinSize(static_cast<int>(desktop.sizes.least.x),
                     static_cast<int>(desktop.sizes.least.y));
    desktop.source = pick_event_source(title);
    join_accessibility_bus(title, window_place);
    // On Wayland the compositor places the window and follows its output's scale, and the icon
    // is the desktop file's, found by the window's app_id.
    if (desktop.source.on_x11) {
        give_window_its_icon();
    }
    if (desktop.source.on_x11 && window_x11_session() != nullptr) {
        keep_window_on_screen(*window_x11_session(), desktop.sizes,
                              find_terminal_window(desktop.terminal));
        place_beside_terminal(desktop.terminal);
    }
    // raylib would otherwise wait for events inside every look at them while the window is
    // minimized, and a fight at the terminal would wait for the window.
    SetWindowState(FLAG_WINDOW_ALWAYS_RUN);
    return -1;
}

int stop_desktop() {
    std::cout.flush();
    const bool destroyed = window_destroyed();
    leave_accessibility_bus();
    CloseWindow();
    desktop.source.stop();
    end_window_system();
    if (destroyed) {
        std::fprintf(stderr, "%s: the game window was destroyed by another program\n",
                     program_name);
        return 1;
    }
    return 0;
}

void begin_frame() {
    keep_window_drawable();
    BeginDrawing();
    ClearBackground(BLACK);
    begin_layout(window_view());
}

void end_frame() {
    end_layout();
    EndDrawing();
}

bool left_click(Vector2& where) {
    Vector2 pixel{};
    if (!desktop.source.take_press(pixel)) {
        return false;
    }
    where = layout_point(window_view(), pixel);
    return true;
}

bool close_requested() {
    keep_close_request();
    return desktop.close_kept || window_destroyed();
}

bool take_key_press(int& key, bool& shifted) {
    return take_queued_key(desktop.keys, key, shifted);
}

void wait_for_window_event() {
    while (!desktop.source.press_pending() && !key_pending() && !bus_press_pending() &&
           !close_requested() && !desktop.source.take_exposure()) {
        desktop.source.wait({-1, 0, 0});
        serve_window();
    }
    desktop.source.take_exposure();
}

void play_fight(const std::function<void()>& fight) {
    bring_terminal_forward(desktop.terminal);
    fight();
    desktop.fight_frame = nullptr;
    // A window that is going, closed during the fight, need not come back first.
    if (!close_requested()) {
        bring_game_back(desktop.terminal);
    }
    // raylib takes a press still queued at the fight's end for a press at the next frame: let
    // it see the press and then see it again as held, so that no frame shows it as new.
    look_at_window_events();
    look_at_window_events();
    forget_presses_and_keys();
}

void show_fight_frame(const std::function<void()>& draw, std::function<void()> draw_again) {
    desktop.fight_frame = std::move(draw_again);
    // This frame's EndDrawing looks at the events: raylib would forget a close request from the
    // last look.
    keep_close_request();
    // A window destroyed by another client takes no more drawing; the fight plays on at the
    // terminal.
    if (!window_destroyed()) {
        draw();
    }
}

void describe_menu(const std::vector<Shown_button>& buttons, int focused) {
    show_buttons_on_bus(buttons, focused);
}

void describe_panels(const std::vector<Shown_panel>& panels) {
    show_panels_on_bus(panels);
}

bool take_reader_press(int& button) {
    return take_bus_press(button);
}
