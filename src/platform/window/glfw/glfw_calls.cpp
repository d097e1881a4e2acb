// The look-up of GLFW's calls: at link time, or at run time in the process's own libraries.
#include "platform/window/glfw/glfw_calls.h"

#include <dlfcn.h>

namespace {

// Found in whichever library of the process defines it: raylib's own GLFW.
template <typename Function> [[maybe_unused]] void look_up(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

} // namespace

Glfw_calls raylibs_glfw() {
    Glfw_calls calls;
#ifdef QUORVEL_FIND_GLFW_AT_RUN_TIME
#define QUORVEL_LOOK_UP(name, result, parameters) look_up(calls.name, #name);
#else
#define QUORVEL_LOOK_UP(name, result, parameters) calls.name = ::name;
#endif
    QUORVEL_GLFW_CALLS(QUORVEL_LOOK_UP)
#undef QUORVEL_LOOK_UP
    return calls;
}

bool complete(const Glfw_calls& calls) {
    bool found = true;
#define QUORVEL_CHECK(name, result, parameters) found = found && calls.name != nullptr;
    QUORVEL_GLFW_NEEDED_CALLS(QUORVEL_CHECK)
#undef QUORVEL_CHECK
    return found;
}
