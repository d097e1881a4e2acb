// GL asked through the library GLFW loaded: the game links no GL of its own.
#include "platform/window/gl_limits.h"

#include <algorithm>
#include <dlfcn.h>

namespace {

// GL's own names, written out: the game includes no GL header.
constexpr unsigned max_texture_size = 0x0D33;
constexpr unsigned max_viewport_dims = 0x0D3A;
constexpr int x11_largest_side = 32767;

using Get_integers = void (*)(unsigned, int*);

Get_integers get_integers() {
    if (auto found = reinterpret_cast<Get_integers>(dlsym(RTLD_DEFAULT, "glGetIntegerv"))) {
        return found;
    }
    for (const char* library : {"libGL.so.1", "libOpenGL.so.0"}) {
        void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
        if (loaded == nullptr) {
            continue;
        }
        auto found = reinterpret_cast<Get_integers>(dlsym(loaded, "glGetIntegerv"));
        // Still loaded by GLFW: the call stays valid once this reference is let go.
        dlclose(loaded);
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

int largest_drawable_side() {
    int side = x11_largest_side;
    const Get_integers get = get_integers();
    if (get == nullptr) {
        return side;
    }
    int texture = 0;
    int viewport[2] = {};
    get(max_texture_size, &texture);
    get(max_viewport_dims, viewport);
    for (const int limit : {texture, viewport[0], viewport[1]}) {
        if (limit > 0) {
            side = std::min(side, limit);
        }
    }
    return side;
}
