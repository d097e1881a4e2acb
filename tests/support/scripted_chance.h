#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "utilities.h"

// Chance as a test writes it, for as long as it lives: each yes/no draw and each choice taken in
// turn from its script, with what every draw was asked kept for the test to look at. A draw past
// the end of its script fails the test. Afterwards chance is the random device's again.
struct Scripted_chance {
    struct Script {
        std::deque<bool> successes;
        std::deque<int32_t> choices;
        std::vector<float> probabilities_asked;
        std::vector<int32_t> counts_asked;
    };
    std::shared_ptr<Script> script = std::make_shared<Script>();

    explicit Scripted_chance(std::deque<bool> successes = {}, std::deque<int32_t> choices = {}) {
        script->successes = std::move(successes);
        script->choices = std::move(choices);
        std::weak_ptr<Script> weak = script;
        draw_chance_from({[weak](float probability) {
                              const auto s = weak.lock();
                              s->probabilities_asked.push_back(probability);
                              if (s->successes.empty()) {
                                  ADD_FAILURE() << "a yes/no draw the script did not foresee";
                                  return false;
                              }
                              const bool drawn = s->successes.front();
                              s->successes.pop_front();
                              return drawn;
                          },
                          [weak](int32_t count) {
                              const auto s = weak.lock();
                              s->counts_asked.push_back(count);
                              if (s->choices.empty()) {
                                  ADD_FAILURE() << "a choice the script did not foresee";
                                  return int32_t{0};
                              }
                              const int32_t drawn = s->choices.front();
                              s->choices.pop_front();
                              return drawn;
                          }});
    }
    ~Scripted_chance() {
        draw_chance_from({});
        EXPECT_TRUE(script->successes.empty()) << "yes/no draws left unused";
        EXPECT_TRUE(script->choices.empty()) << "choices left unused";
    }
    Scripted_chance(const Scripted_chance&) = delete;
    Scripted_chance& operator=(const Scripted_chance&) = delete;
};
