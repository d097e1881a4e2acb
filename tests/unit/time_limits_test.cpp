// The sooner of two limits of a sleep, where a negative limit is none and 0 no wait at all.
#include <gtest/gtest.h>

#include "platform/window/time_limits.h"

TEST(Time_limits, The_sooner_of_two_limits_where_either_may_be_none) {
    const struct {
        int limit_ms;
        int other_ms;
        int sooner_ms;
    } cases[] = {
        // No limit either way: sleep until something happens.
        {-1, -1, -1},
        // One limit alone holds; of two, the sooner.
        {100, -1, 100},
        {-1, 100, 100},
        {100, 30, 30},
        {30, 100, 30},
        {50, 50, 50},
        // No wait at all is a limit, not none.
        {0, -1, 0},
        {-1, 0, 0},
        {0, 100, 0},
        {100, 0, 0},
        // Any negative limit is none, as poll takes it.
        {-5, 20, 20},
        {20, -5, 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sooner(c.limit_ms, c.other_ms), c.sooner_ms)
            << c.limit_ms << " and " << c.other_ms;
    }
}
