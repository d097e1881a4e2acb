// The page's calls, through emscripten: web/page.js's object `Module.page`.
#include "platform/browser/page.h"

#include <emscripten/emscripten.h>

namespace {

// clang-format off
EM_JS(int, page_take_event, (int* a, int* b), {
    const event = Module.page.takeEvent();
    if (!event) return 0;
    HEAP32[a >> 2] = event.a;
    HEAP32[b >> 2] = event.b;
    return event.kind;
});

// Suspends the C++ stack until the promise settles, which needs a build with Asyncify or JSPI. The
// event itself is dropped here, so the caller still has to fetch it with take_page_event.
EM_ASYNC_JS(void, page_await_event, (), {
    await Module.page.nextEvent();
});

// The strict comparisons matter: null becomes 0 (input_ended) and undefined becomes -1
// (event_came), while a loose == would treat the two alike. The buffer is filled only after the
// await, so it must outlive the suspension.
EM_ASYNC_JS(int, page_await_typed, (char* buffer, int capacity), {
    const typed = await Module.page.nextTyped(capacity);
    if (typed === null) return 0;
    if (typed === undefined) return -1;
    HEAPU8.set(typed, buffer);
    return typed.length;
});

// Here 0 means nothing typed yet, not the end of input as in page_await_typed.
EM_JS(int, page_typed_now, (char* buffer, int capacity), {
    const typed = Module.page.typedNow(capacity);
    if (!typed) return 0;
    HEAPU8.set(typed, buffer);
    return typed.length;
});

// slice copies the bytes, since Output_buffer reuses its array as soon as this returns.
EM_JS(void, page_write, (const char* bytes, int count), {
    Module.page.write(HEAPU8.slice(bytes, bytes + count));
});

// HEAP32 counts in four-byte ints, so a pointer is shifted: address 5120 is index 1280.
EM_JS(void, page_canvas_pixels, (int* width, int* height), {
    const size = Module.page.canvasPixels();
    HEAP32[width >> 2] = size[0];
    HEAP32[height >> 2] = size[1];
});

EM_JS(void, page_focus, (int terminal), {
    Module.page.focus(terminal !== 0);
});

EM_JS(void, page_ended, (int status), {
    Module.page.ended(status);
});

EM_JS(void, page_frame_drawn, (), {
    Module.page.frameDrawn();
});

EM_JS(void, page_show, (const char* json), {
    Module.page.show(JSON.parse(UTF8ToString(json)));
});

// A listener is removed only if the function and the capture flag match its registration;
// otherwise the call silently does nothing.
EM_JS(void, page_silence_glfw_listeners, (), {
    window.removeEventListener("keydown", GLFW.onKeydown, true);
    window.removeEventListener("keypress", GLFW.onKeyPress, true);
    window.removeEventListener("keyup", GLFW.onKeyup, true);
    if (GLFW.devicePixelRatioMQL) {
        GLFW.devicePixelRatioMQL.removeEventListener("change", GLFW.onDevicePixelRatioChange);
    }
});
// clang-format on

} // namespace

Page_event take_page_event() {
    Page_event event;
    // With no event the script returns before writing, so a and b stay 0. The page's numbers must
    // match Page_event_kind: 3 becomes RESIZE.
    event.kind = static_cast<Page_event_kind>(page_take_event(&event.a, &event.b));
    return event;
}

void await_page_event() {
    page_await_event();
}

int await_typed_bytes(char* buffer, std::size_t capacity) {
    return page_await_typed(buffer, static_cast<int>(capacity));
}

int typed_bytes_now(char* buffer, std::size_t capacity) {
    return page_typed_now(buffer, static_cast<int>(capacity));
}

void write_to_terminal(const char* bytes, std::size_t count) {
    page_write(bytes, static_cast<int>(count));
}

void canvas_pixels(int& width, int& height) {
    page_canvas_pixels(&width, &height);
}

void focus_terminal() {
    page_focus(1);
}

void focus_canvas() {
    page_focus(0);
}

void tell_page_game_ended(int status) {
    page_ended(status);
}

void tell_page_frame_drawn() {
    page_frame_drawn();
}

void show_on_page(const char* json) {
    page_show(json);
}

void silence_glfw_listeners() {
    page_silence_glfw_listeners();
}
