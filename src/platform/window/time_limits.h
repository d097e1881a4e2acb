// The limits of the game's sleeps.
#pragma once
// A limit is in milliseconds, as poll takes it: 0 is no wait at all, and any negative limit is
// none (GLib and libwayland say -1).

#include <algorithm>

// The sooner of two limits: a limit with none is the other one.
inline int sooner(int limit_ms, int other_ms) {
    if (limit_ms < 0) {
        return other_ms;
    }
    return other_ms < 0 ? limit_ms : std::min(limit_ms, other_ms);
}
