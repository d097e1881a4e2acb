// What a screen reader is told of the fight's panels: all of them on the first screen, then only
// what changed, each enemy found again by its name.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/window/accessibility/panel_news.h"

namespace {

// A panel with its four bars' values; each bar's maximum is 10 times its place (10, 20, ...).
Shown_panel panel(const char* name, std::vector<float> values) {
    Shown_panel shown{name, {}, {}};
    const char* bars[] = {"health", "shield", "speed", "tame"};
    for (size_t index = 0; index < values.size(); ++index) {
        shown.bars.push_back({bars[index], {}, values[index], 10.0f * (index + 1)});
    }
    return shown;
}

struct News_case {
    const char* name;
    std::vector<Shown_panel> before;
    std::vector<Shown_panel> now;
    std::string news;
};

// A case is named by its name: its bytes would name the test otherwise, pointers and all.
void PrintTo(const News_case& news_case, std::ostream* out) {
    *out << news_case.name;
}

class Panel_news : public testing::TestWithParam<News_case> {};

TEST_P(Panel_news, TellsWhatChanged) {
    EXPECT_EQ(panel_news(GetParam().before, GetParam().now), GetParam().news);
}

const Shown_panel slime = panel("Slime", {10, 5, 30, 0});
const Shown_panel goblin = panel("Goblin", {7, 20, 1, 40});

INSTANTIATE_TEST_SUITE_P(
    Screens, Panel_news,
    testing::Values(
        News_case{"first_screen",
                  {},
                  {slime, goblin},
                  "Slime: health 10 of 10, shield 5 of 20, speed 30 of 30, tame 0 of 40. "
                  "Goblin: health 7 of 10, shield 20 of 20, speed 1 of 30, tame 40 of 40."},
        News_case{"nothing_changed", {slime, goblin}, {slime, goblin}, ""},
        News_case{"one_bar_of_one_enemy",
                  {slime, goblin},
                  {slime, panel("Goblin", {2.5f, 20, 1, 40})},
                  "Goblin: health 2.5 of 10."},
        News_case{"an_enemy_gone_the_next_found_by_name",
                  {slime, goblin},
                  {panel("Goblin", {7, 20, 0, 40})},
                  "Goblin: speed 0 of 30. Slime: gone."},
        // Two of one name: the second is the second, whichever moved.
        News_case{"two_of_one_name",
                  {slime, panel("Slime", {4, 5, 30, 0})},
                  {panel("Slime", {10, 5, 29, 0}), panel("Slime", {4, 0, 29, 0})},
                  "Slime: speed 29 of 30. Slime: shield 0 of 20, speed 29 of 30."}),
    [](const testing::TestParamInfo<News_case>& info) { return std::string(info.param.name); });

} // namespace
