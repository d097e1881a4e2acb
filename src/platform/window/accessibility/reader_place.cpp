// The window's place on the screen and the layout's in it, in the desktop's units.
#include "platform/window/accessibility/reader_place.h"

#include "raylib.h"

Window_place place_for_readers(const Layout_view& view, bool on_x11) {
    const Vector2 pixels{static_cast<float>(GetRenderWidth()),
                         static_cast<float>(GetRenderHeight())};
    if (on_x11) {
        return {GetWindowPosition(), pixels, view.offset, view.scale};
    }
    const float units = pixels.x > 0 ? static_cast<float>(GetScreenWidth()) / pixels.x : 1.0f;
    return {{},
            {pixels.x * units, pixels.y * units},
            {view.offset.x * units, view.offset.y * units},
            view.scale * units};
}
