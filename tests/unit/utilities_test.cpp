#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <string>
#include <vector>

#include "console_capture.h"
#include "utilities.h"

namespace {

constexpr int draws = 10000;

// Five standard deviations of a count of successes, each with probability p, over `draws` tries.
double five_sigma(double p) {
    return 5.0 * std::sqrt(draws * p * (1.0 - p));
}

} // namespace

TEST(Random_success, Certain_and_impossible_draws_never_vary) {
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(random_success(1.0f));
        ASSERT_FALSE(random_success(0.0f));
        // Chances past the ends stay certain, without breaking the distribution's contract.
        ASSERT_TRUE(random_success(1.5f));
        ASSERT_FALSE(random_success(-0.5f));
    }
}

TEST(Random_success, Half_chance_succeeds_about_half_the_time) {
    int successes = 0;
    for (int i = 0; i < draws; ++i) {
        successes += random_success(0.5f) ? 1 : 0;
    }
    EXPECT_NEAR(successes, draws * 0.5, five_sigma(0.5));
}

TEST(Random_choice, Three_positions_come_equally_often_whatever_the_values) {
    std::vector<int> counts(3, 0);
    for (int i = 0; i < draws; ++i) {
        const int32_t position = random_choice({42, -7, 42});
        ASSERT_GE(position, 0);
        ASSERT_LE(position, 2);
        ++counts[static_cast<size_t>(position)];
    }
    for (int count : counts) {
        EXPECT_NEAR(count, draws / 3.0, five_sigma(1.0 / 3.0));
    }
}

TEST(Random_choice, One_element_is_always_position_0_and_no_element_has_no_position) {
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(random_choice({5}), 0);
    }
    EXPECT_EQ(random_choice({}), -1);
}

TEST(Create_generator, Without_a_random_device_seeds_from_the_clock) {
    // libstdc++ refuses a token it does not know, as it would on a system with no device at all.
    std::mt19937 first = create_generator("no-such-random-device");
    std::mt19937 second = create_generator("no-such-random-device");
    // No fixed seed: neither the generator's default one, nor one seed for every fight.
    EXPECT_NE(first, std::mt19937{});
    EXPECT_NE(first, second);
}

TEST(Float_text, Is_the_console_general_format) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{50.0f, "50"},          {37.5f, "37.5"}, {0.8f, "0.8"},
                 {1.0f / 3, "0.333333"}, {-10.0f, "-10"}, {0.0f, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(float_text(c.value), c.text) << c.value;
    }
}

TEST(Float_text, Ignores_the_format_left_on_std_cout) {
    Console_capture capture;
    std::cout << std::fixed << std::setprecision(2);
    EXPECT_EQ(float_text(0.8f), "0.8");
    std::cout << std::defaultfloat << std::setprecision(6);
}

TEST(Percent_text, Multiplies_in_float_and_adds_the_sign) {
    EXPECT_EQ(percent_text(0.7f), "70%");
    EXPECT_EQ(percent_text(0.6f), "60%");
    EXPECT_EQ(percent_text(1.0f), "100%");
    EXPECT_EQ(percent_text(0.125f), "12.5%");
}
