// The accessibility module's one export: its calls, for the game's loader. Everything else in the
// module is hidden, so that its calls bind to its own code whatever the game exports.
#include "platform/window/accessibility/accessibility_calls.h"

namespace {

Accessibility_calls module_calls() {
    Accessibility_calls calls;
#define QUORVEL_ACCESSIBILITY_TAKE(name, result, parameters) calls.name = name;
    QUORVEL_ACCESSIBILITY_CALLS(QUORVEL_ACCESSIBILITY_TAKE)
#undef QUORVEL_ACCESSIBILITY_TAKE
    return calls;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const Accessibility_calls*
quorvel_accessibility_calls() {
    static const Accessibility_calls calls = module_calls();
    return &calls;
}
