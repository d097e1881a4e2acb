// Where the window and its nodes are, in pixels.
#include "platform/window/accessibility/accessible_extents.h"

namespace {

// Turns a place in layout units into window pixels, shifts it to the corner the reader measures
// from, and drops the fractions last, each towards zero, so 10.9 becomes 10 and -0.5 becomes 0.
Extents whole_pixels(Vector2 corner, Vector2 size) {
    return {static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
            static_cast<int>(size.y)};
}

} // namespace

Extents window_extents(const Window_place& place, Extents_from from) {
    return whole_pixels(from == Extents_from::screen ? place.window : Vector2{}, place.size);
}

Extents node_extents(const Window_place& place, Rectangle area, const Rectangle* outer,
                     Extents_from from) {
    Vector2 corner{place.offset.x + area.x * place.scale, place.offset.y + area.y * place.scale};
    if (from == Extents_from::screen) {
        corner = {place.window.x + corner.x, place.window.y + corner.y};
    } else if (from == Extents_from::parent && outer != nullptr) {
        // Both areas carry the same layout offset, so it cancels out: x 50 in a parent at 40 is 20
        // pixels at scale 2.
        corner = {(area.x - outer->x) * place.scale, (area.y - outer->y) * place.scale};
    }
    return whole_pixels(corner, {area.width * place.scale, area.height * place.scale});
}
