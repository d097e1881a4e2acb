// The desktop as the game sees it, in a browser tab: the canvas drawn only when something asks
// for it, its events taken from the page's queue, and the fight played at the page's terminal.
#include "platform/desktop.h"

#include <cstdio>
#include <deque>
#include <iostream>
#include <string>
#include <utility>

#include "platform/browser/browser_waits.h"
#include "platform/browser/page.h"
#include "platform/console/console_output.h"
#include "platform/key_queue.h"
#include "platform/window/layout_view.h"
#include "rlgl.h"

namespace {

struct Browser_desktop {
    Vector2 layout{};
    int width = 0; // the canvas's size in device pixels, as last given to raylib
    int height = 0;
    bool close_kept = false;
    bool resized = false;
    std::deque<Vector2> presses;
    Key_queue keys;
    std::deque<int> reader_presses;
    std::function<void()> fight_frame;
};

Browser_desktop desktop;

// The whole canvas drawn on, in its pixels, whatever the sizes that emscripten's GLFW reports
// back to raylib (3.1.69's lag behind the canvas's).
void draw_on_whole_canvas(int width, int height) {
    rlViewport(0, 0, width, height);
    rlMatrixMode(RL_PROJECTION);
    rlLoadIdentity();
    const double right = width;
    const double bottom = height;
    rlOrtho(0, right, bottom, 0, 0, 1);
    rlMatrixMode(RL_MODELVIEW);
    rlLoadIdentity();
}

// The canvas follows its place on the page and the device's pixel ratio: crisp at any size.
void follow_canvas_size() {
    int width = 0;
    int height = 0;
    canvas_pixels(width, height);
    if (width > 0 && height > 0 && (width != desktop.width || height != desktop.height)) {
        desktop.width = width;
        desktop.height = height;
        SetWindowSize(width, height);
        draw_on_whole_canvas(width, height);
    }
}

// Everything the page has queued, kept until the game asks.
void take_page_events() {
    for (Page_event event = take_page_event(); event.kind != NO_EVENT; event = take_page_event()) {
        switch (event.kind) {
        case PRESS:
            desktop.presses.push_back({static_cast<float>(event.a), static_cast<float>(event.b)});
            break;
        case KEY:
            desktop.keys.emplace_back(event.a, event.b != 0);
            break;
        case RESIZE:
            desktop.resized = true;
            break;
        case READER_PRESS:
            desktop.reader_presses.push_back(event.a);
            break;
        case CLOSE:
            desktop.close_kept = true;
            break;
        case NO_EVENT:
            break;
        }
    }
}

bool anything_pending() {
    take_page_events();
    return !desktop.presses.empty() || !desktop.keys.empty() || !desktop.reader_presses.empty() ||
           desktop.close_kept || desktop.resized;
}

void forget_presses_and_keys() {
    take_page_events();
    desktop.presses.clear();
    desktop.keys.clear();
    desktop.reader_presses.clear();
}

Layout_view canvas_view() {
    return fit_layout(desktop.layout,
                      {static_cast<float>(desktop.width), static_cast<float>(desktop.height)});
}

// A text as a JSON string.
std::string quoted(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
        }
        json += c;
    }
    return json + "\"";
}

} // namespace

void serve_canvas_during_fight() {
    take_page_events();
    if (desktop.resized) {
        desktop.resized = false;
        follow_canvas_size();
        if (desktop.fight_frame) {
            desktop.fight_frame();
        }
    }
    forget_presses_and_keys();
    desktop.close_kept = false; // Escape on the fight's screen: the fight is the terminal's
}

int start_desktop(int /*argc*/, const char* const* /*argv*/, int width, int height,
                  const char* title) {
    use_console_output(title);
    desktop.layout = {static_cast<float>(width), static_cast<float>(height)};
    InitWindow(width, height, title);
    if (!IsWindowReady()) {
        std::fprintf(stderr, "%s: the canvas could not be drawn on (no WebGL)\n", title);
        tell_page_game_ended(1);
        return 1;
    }
    silence_glfw_listeners();
    follow_canvas_size();
    return -1;
}

int stop_desktop() {
    std::cout.flush();
    tell_page_game_ended(0);
    return 0;
}

void begin_frame() {
    // The page draws on demand: raylib's frame pacing would hold the page's one thread.
    SetTargetFPS(0);
    BeginDrawing();
    ClearBackground(BLACK);
    begin_layout(canvas_view());
}

void end_frame() {
    end_layout();
    EndDrawing();
    tell_page_frame_drawn();
}

bool left_click(Vector2& where) {
    take_page_events();
    if (desktop.presses.empty()) {
        return false;
    }
    where = layout_point(canvas_view(), desktop.presses.front());
    desktop.presses.pop_front();
    return true;
}

bool close_requested() {
    take_page_events();
    return desktop.close_kept;
}

bool take_key_press(int& key, bool& shifted) {
    take_page_events();
    return take_queued_key(desktop.keys, key, shifted);
}

void wait_for_window_event() {
    while (!anything_pending()) {
        await_page_event();
    }
    if (desktop.resized) {
        desktop.resized = false;
        follow_canvas_size();
    }
}

void play_fight(const std::function<void()>& fight) {
    focus_terminal();
    fight();
    desktop.fight_frame = nullptr;
    forget_presses_and_keys();
    focus_canvas();
}

void show_fight_frame(const std::function<void()>& draw, std::function<void()> draw_again) {
    desktop.fight_frame = std::move(draw_again);
    draw();
}

void describe_menu(const std::vector<Shown_button>& buttons, int focused) {
    std::string json = "{\"focused\":" + std::to_string(focused) + ",\"buttons\":[";
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        json += (i > 0 ? "," : "") + std::string("{\"name\":") + quoted(buttons[i].caption) + "}";
    }
    show_on_page((json + "]}").c_str());
}

void describe_panels(const std::vector<Shown_panel>& panels) {
    std::string json = "{\"panels\":[";
    for (std::size_t i = 0; i < panels.size(); ++i) {
        json +=
            (i > 0 ? "," : "") + std::string("{\"name\":") + quoted(panels[i].name) + ",\"bars\":[";
        for (std::size_t b = 0; b < panels[i].bars.size(); ++b) {
            const Shown_bar& bar = panels[i].bars[b];
            json += (b > 0 ? "," : "") + std::string("{\"name\":") + quoted(bar.name) +
                    ",\"value\":" + std::to_string(bar.value) +
                    ",\"maximum\":" + std::to_string(bar.maximum) + "}";
        }
        json += "]}";
    }
    show_on_page((json + "]}").c_str());
}

bool take_reader_press(int& button) {
    take_page_events();
    if (desktop.reader_presses.empty()) {
        return false;
    }
    button = desktop.reader_presses.front();
    desktop.reader_presses.pop_front();
    return true;
}
