// The layout's scale and place in the window, and drawing through them.
#include "platform/window/layout_view.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A layout shown smaller than its size is drawn at its own size first, then reduced: drawn
// straight at the smaller scale, the default font's strokes of one pixel fall between the
// window's pixel centres and drop out ("Optiors"). Each pixel of the reduction is the mean of the
// area of the layout it covers, as an area-averaging filter makes it: mipmaps blend two levels
// and blur the smallest sizes instead. The frame and its filter live as long as the window.
struct Reduced_frame {
    RenderTexture2D target{};
    Shader filter{};
    int texels_at = -1; // the filter's uniforms
    int reduction_at = -1;
    bool drawing = false;
    Layout_view view;
};

Reduced_frame reduced;

// The area of the frame under a window pixel, `reduction` texels a side, each texel of the frame
// weighed by how much of it is inside; a reduction up to 7 times. Each texel is read at its
// centre, from a frame that is never filtered: its value as it is.
constexpr const char* area_filter_body = R"(
uniform sampler2D texture0;
uniform vec2 texels;
uniform vec2 reduction;

float inside(float texel, float from, float to) {
    return max(0.0, min(to, texel + 1.0) - max(from, texel));
}

void main() {
    vec2 from = fragTexCoord * texels - 0.5 * reduction;
    vec2 to = from + reduction;
    vec4 sum = vec4(0.0);
    float area = 0.0;
    for (int j = 0; j < 8; ++j) {
        float row = floor(from.y) + float(j);
        if (row >= to.y) break;
        for (int i = 0; i < 8; ++i) {
            float column = floor(from.x) + float(i);
            if (column >= to.x) break;
            if (column < 0.0 || row < 0.0 || column >= texels.x || row >= texels.y) continue;
            float weight = inside(column, from.x, to.x) * inside(row, from.y, to.y);
            sum += weight * TEXEL((vec2(column, row) + 0.5) / texels);
            area += weight;
        }
    }
    // Opaque, as the frame cleared to black is: blending within it leaves its alpha under 1.
    finalColor = vec4(sum.rgb / max(area, 1e-6), 1.0) * fragColor;
}
)";

// The filter's start for desktop GL, then for the GL ES of a browser's WebGL, whichever compiles.
constexpr const char* area_filter_starts[] = {
    "#version 330\nin vec2 fragTexCoord;\nin vec4 fragColor;\nout vec4 finalColor;\n"
    "#define TEXEL(at) texture(texture0, at)\n",
    "#version 100\nprecision highp float;\nvarying vec2 fragTexCoord;\nvarying vec4 fragColor;\n"
    "#define finalColor gl_FragColor\n#define TEXEL(at) texture2D(texture0, at)\n",
};

// The first filter that compiles: raylib gives its default shader, which has no `reduction`, for
// one that does not.
Shader load_area_filter() {
    Shader filter{};
    for (const char* start : area_filter_starts) {
        filter = LoadShaderFromMemory(nullptr, (std::string(start) + area_filter_body).c_str());
        if (GetShaderLocation(filter, "reduction") >= 0) {
            break;
        }
    }
    return filter;
}

// The layout's size as drawn, on whole pixels. In double precision: in single, the side that
// fills the window may come out a hair larger than the window, which would put the layout a pixel
// off it, and the other side's product may round to a half that goes up where it is under.
Vector2 drawn_size(const Layout_view& view) {
    const double scale = view.scale;
    return {static_cast<float>(std::round(view.layout.x * scale)),
            static_cast<float>(std::round(view.layout.y * scale))};
}

bool drawn_reduced(const Layout_view& view) {
    return view.scale < 1.0f && view.layout.x > 0 && view.layout.y > 0;
}

// The frame of the layout's size, made once (again only for a layout of another size), and the
// filter.
void prepare_reduced_frame(Vector2 layout) {
    if (reduced.filter.id == 0) {
        reduced.filter = load_area_filter();
        reduced.texels_at = GetShaderLocation(reduced.filter, "texels");
        reduced.reduction_at = GetShaderLocation(reduced.filter, "reduction");
    }
    const int width = static_cast<int>(layout.x);
    const int height = static_cast<int>(layout.y);
    if (reduced.target.id != 0 && reduced.target.texture.width == width &&
        reduced.target.texture.height == height) {
        return;
    }
    if (reduced.target.id != 0) {
        UnloadRenderTexture(reduced.target);
    }
    reduced.target = LoadRenderTexture(width, height);
}

// The frame drawn through the filter at the view's scale and place.
void draw_reduced_frame() {
    const Layout_view& view = reduced.view;
    // On whole pixels, as the view centres it: each way reduced a hair otherwise, at most.
    const Vector2 size = drawn_size(view);
    const Vector2 reduction{view.layout.x / size.x, view.layout.y / size.y};
    SetShaderValue(reduced.filter, reduced.texels_at, &view.layout, SHADER_UNIFORM_VEC2);
    SetShaderValue(reduced.filter, reduced.reduction_at, &reduction, SHADER_UNIFORM_VEC2);
    BeginMode2D(Camera2D{view.offset, {0, 0}, 0.0f, 1.0f});
    BeginShaderMode(reduced.filter);
    // A render texture is stored bottom row first.
    DrawTexturePro(reduced.target.texture, {0, 0, view.layout.x, -view.layout.y},
                   {0, 0, size.x, size.y}, {0, 0}, 0.0f, WHITE);
    EndShaderMode();
    EndMode2D();
}

} // namespace

Layout_view fit_layout(Vector2 layout, Vector2 pixels) {
    if (layout.x <= 0 || layout.y <= 0 || pixels.x <= 0 || pixels.y <= 0) {
        return {};
    }
    Layout_view view;
    view.layout = layout;
    view.scale = std::min(pixels.x / layout.x, pixels.y / layout.y);
    // Whole pixels: a layout that starts between two would blur every edge of it.
    const Vector2 size = drawn_size(view);
    view.offset = {std::floor((pixels.x - size.x) / 2), std::floor((pixels.y - size.y) / 2)};
    return view;
}

// A pixel is drawn where its centre is inside a shape. A centre on an edge goes with the left and
// bottom edges (GL counts rows from the bottom), where a rectangle's hit test takes the left and
// top ones: the point is taken a hair right of the centre and above it so that the two agree on
// edges too, the hair under the rasterizer's own step of 1/256 pixel.
Vector2 layout_point(const Layout_view& view, Vector2 pixel) {
    constexpr float centre = 0.5f;
    constexpr float hair = 1.0f / 512;
    return {(std::floor(pixel.x) + centre + hair - view.offset.x) / view.scale,
            (std::floor(pixel.y) + centre - hair - view.offset.y) / view.scale};
}

// A 2D camera puts the layout's origin at the offset and zooms by the scale: drawn at the
// window's own pixels, as crisp as a layout drawn at its own size. Smaller, it is reduced.
void begin_layout(const Layout_view& view) {
    if (drawn_reduced(view)) {
        prepare_reduced_frame(view.layout);
        reduced.drawing = true;
        reduced.view = view;
        BeginTextureMode(reduced.target);
        ClearBackground(BLACK);
        return;
    }
    BeginMode2D(Camera2D{view.offset, {0, 0}, 0.0f, view.scale});
}

void end_layout() {
    if (reduced.drawing) {
        reduced.drawing = false;
        EndTextureMode();
        draw_reduced_frame();
        return;
    }
    EndMode2D();
}
