// The keys pressed in the window, kept until the menu takes them: on the desktop and in a page.
#pragma once

#include <deque>
#include <utility>

// Each key with whether Shift was held, oldest first.
using Key_queue = std::deque<std::pair<int, bool>>;

// The oldest key, taken; false when none waits.
inline bool take_queued_key(Key_queue& keys, int& key, bool& shifted) {
    if (keys.empty()) {
        return false;
    }
    key = keys.front().first;
    shifted = keys.front().second;
    keys.pop_front();
    return true;
}
