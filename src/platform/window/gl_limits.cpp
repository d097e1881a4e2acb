// GL asked through the library GLFW loaded: the game links no GL of its own.
#include "platform/window/gl_limits.h"

#include <algorithm>
#include <dlfcn.h>

namespace {

// GL's own names, written out: the game includes no GL header.
constexpr unsigned max_texture_size = 0x0D33;
constexpr unsigned max_viewport_dims = 0x0D3A;
constexpr int x11_largest_side = 32767;
// Where GL cannot be asked: Mesa's software presentation aborts on a frame of 4 GiB (32705 square
// and up, its rows and columns rounded up to 64), and one of 16384 square held on Debian 12 and
// on testing.
constexpr int unasked_largest_side = 16384;

using Get_integers = void (*)(unsigned, int*);
using Get_address = void* (*)(const char*);

struct Loader {
    const char* library;
    const char* look_up;
};

// GLFW loads GLX as glvnd's libGLX.so.0, which has no GL calls of its own, and EGL as libEGL.so.1:
// their own look-ups give the call that goes to the current context.
constexpr Loader loaders[] = {{"libGLX.so.0", "glXGetProcAddressARB"},
                              {"libGL.so.1", "glXGetProcAddressARB"},
                              {"libEGL.so.1", "eglGetProcAddress"}};

// SYMBOL of LIBRARY, where the process has it loaded already.
void* loaded_symbol(const char* library, const char* symbol) {
    void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (loaded == nullptr) {
        return nullptr;
    }
    void* found = dlsym(loaded, symbol);
    // Still loaded by GLFW: the call stays valid once this reference is let go.
    dlclose(loaded);
    return found;
}

Get_integers get_integers() {
    if (auto found = reinterpret_cast<Get_integers>(dlsym(RTLD_DEFAULT, "glGetIntegerv"))) {
        return found;
    }
    for (const char* library : {"libGL.so.1", "libOpenGL.so.0"}) {
        if (auto found = reinterpret_cast<Get_integers>(loaded_symbol(library, "glGetIntegerv"))) {
            return found;
        }
    }
    for (const Loader& loader : loaders) {
        if (auto look_up =
                reinterpret_cast<Get_address>(loaded_symbol(loader.library, loader.look_up))) {
            if (auto found = reinterpret_cast<Get_integers>(look_up("glGetIntegerv"))) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

int largest_drawable_side() {
    const Get_integers get = get_integers();
    if (get == nullptr) {
        return unasked_largest_side;
    }
    int texture = 0;
    int viewport[2] = {};
    get(max_texture_size, &texture);
    get(max_viewport_dims, viewport);
    int side = 0;
    for (const int limit : {texture, viewport[0], viewport[1]}) {
        if (limit > 0) {
            side = side == 0 ? limit : std::min(side, limit);
        }
    }
    return side == 0 ? unasked_largest_side : std::min(side, x11_largest_side);
}
