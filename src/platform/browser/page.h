// The page around the game: what the game asks of it, and what it hands the game.
#pragma once
// The page (web/page.js) keeps the canvas's events and the terminal's typed lines in queues of
// its own, so that a press and its release in one moment, or a line typed before the game reads,
// are never lost; the game takes them when it looks, and awaits the page when there are none.

#include <cstddef>

// What the page has for the game.
enum Page_event_kind { NO_EVENT = 0, PRESS = 1, KEY = 2, RESIZE = 3, READER_PRESS = 4, CLOSE = 5 };

struct Page_event {
    Page_event_kind kind = NO_EVENT;
    int a = 0; // a press's x in the canvas's pixels, a key's raylib code, a reader's button
    int b = 0; // a press's y, a key's Shift
};

// The next event the page has, NO_EVENT when none.
Page_event take_page_event();

// Awaits the page's next event: the game sleeps, and the page runs, until one comes.
void await_page_event();

// What an await of the terminal gives: typed bytes (their count), or none of these.
constexpr int input_ended = 0; // Ctrl-D on an empty line
constexpr int event_came = -1; // an event came first (the game serves it and awaits again)

// Awaits bytes typed at the terminal (a whole line, or what Ctrl-D sent), up to `capacity` of
// them into `buffer`, or an event of the canvas's.
int await_typed_bytes(char* buffer, std::size_t capacity);

// Bytes already typed at the terminal, without awaiting any: their count, 0 when none has come.
int typed_bytes_now(char* buffer, std::size_t capacity);

// Bytes of the fight's text for the terminal, as they are.
void write_to_terminal(const char* bytes, std::size_t count);

// The canvas's size in device pixels, as the page lays it out now.
void canvas_pixels(int& width, int& height);

// The keyboard's focus: the terminal at Play, the canvas at the fight's end.
void focus_terminal();
void focus_canvas();

// The game has ended with this status: the page says so and offers to start again.
void tell_page_game_ended(int status);

// A frame is on the canvas: the page notes the first (performance.mark "first-frame").
void tell_page_frame_drawn();

// What the canvas shows, for the page's accessibility tree, as JSON.
void show_on_page(const char* json);

// raylib's GLFW listens to the whole page's keys and takes some (Tab, Backspace) from the
// terminal, and newer emscriptens' GLFW sizes the canvas again at a new pixel ratio: the game's
// keys and sizes come from the page's queue instead.
void silence_glfw_listeners();
