/*
 * Checks the enemies' panels of the combat screen, from their places to the pixels drawn.
 * generate_enemies_positions gives centres as fractions of the screen, create_ennemy_stats lays
 * out one panel round such a centre, and create_combat_interface fills a list with a panel for
 * each enemy. Panels are built once and then drawn again from the enemies' current values, so the
 * list outlives enemies that fall.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat_interface.h"
#include "fight_fixture.h"
#include "frame_capture.h"
#include "ui_elements.h"

namespace {

const std::vector<float> screen = {1200.0f, 600.0f};

// Enemy i of n stands at x = 0.5 + i * 0.5 / n, while y alternates between 0.5 and 0.25. With n =
// 3, i = 2 gives 0.5 + 1/3 = 5/6 at y 0.5; x stays below 1, the right edge.
TEST(Enemies_positions, Spread_from_the_middle_toward_the_right) {
    const struct {
        int count;
        std::vector<std::vector<float>> positions;
    } cases[] = {
        {0, {}},
        {1, {{0.5f, 0.5f}}},
        {2, {{0.5f, 0.5f}, {0.75f, 0.25f}}},
        {3, {{0.5f, 0.5f}, {2.0f / 3.0f, 0.25f}, {5.0f / 6.0f, 0.5f}}},
        {4, {{0.5f, 0.5f}, {0.625f, 0.25f}, {0.75f, 0.5f}, {0.875f, 0.25f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const auto positions = generate_enemies_positions(c.count);
        ASSERT_EQ(positions.size(), c.positions.size());
        for (size_t i = 0; i < positions.size(); ++i) {
            ASSERT_EQ(positions[i].size(), 2u);
            EXPECT_FLOAT_EQ(positions[i][0], c.positions[i][0]);
            EXPECT_FLOAT_EQ(positions[i][1], c.positions[i][1]);
        }
    }
}

struct Panel_test : Fight_test {};

// The size is that of a bar in a 120 x 90 panel, 90% of its width and 15% of its height, centred
// across on x 600.
void expect_bar_at(const Bar& bar, float centre_y, float value, float max_value) {
    SCOPED_TRACE(centre_y);
    EXPECT_FLOAT_EQ(bar.background.width, 108);
    EXPECT_FLOAT_EQ(bar.background.height, 13.5f);
    EXPECT_FLOAT_EQ(bar.background.x + bar.background.width / 2, 600);
    EXPECT_FLOAT_EQ(bar.background.y + bar.background.height / 2, centre_y);
    EXPECT_FLOAT_EQ(bar.value, value);
    EXPECT_FLOAT_EQ(bar.max_value, max_value);
}

TEST_F(Panel_test, Panel_in_the_middle_of_the_screen) {
    const Ennemy_stats stats = create_ennemy_stats(roster[0], {0.5f, 0.5f}, screen);
    // The panel takes 10% of the screen's width and 15% of its height, so 120 x 90 round (600,
    // 300) starts at (540, 255).
    EXPECT_FLOAT_EQ(stats.panel.x, 540);
    EXPECT_FLOAT_EQ(stats.panel.y, 255);
    EXPECT_FLOAT_EQ(stats.panel.width, 120);
    EXPECT_FLOAT_EQ(stats.panel.height, 90);
    // "Emplialin" measures 56 pixels at 15; its nine bytes put the experience 18 further.
    EXPECT_EQ(stats.name_text.content, "Emplialin");
    EXPECT_FLOAT_EQ(stats.name_text.position.x, 600 - 28);
    EXPECT_FLOAT_EQ(stats.name_text.position.y, 256.5f);
    EXPECT_FLOAT_EQ(stats.name_text.font_size, 15);
    EXPECT_TRUE(same_color(stats.name_text.color, YELLOW));
    EXPECT_EQ(stats.xp_text.content, "60");
    // The name's left edge, its width, then 2 pixels for each of its bytes.
    EXPECT_FLOAT_EQ(stats.xp_text.position.x, 572 + 56 + 18);
    EXPECT_FLOAT_EQ(stats.xp_text.position.y, 256.5f);
    EXPECT_FLOAT_EQ(stats.xp_text.font_size, 10);
    EXPECT_TRUE(same_color(stats.xp_text.color, YELLOW));
    // The bars' centres lie 30, 50, 70 and 90% down the panel: 255 + 0.3 * 90 = 282, then 18
    // further each time.
    expect_bar_at(stats.health_bar, 282, 40, 40);
    expect_bar_at(stats.shield_bar, 300, 50, 50);
    expect_bar_at(stats.speed_bar, 318, 20, 20);
    expect_bar_at(stats.tame_bar, 336, 50, 50);
    EXPECT_TRUE(same_color(stats.health_bar.color, RED));
    EXPECT_TRUE(same_color(stats.shield_bar.color, GRAY));
    EXPECT_TRUE(same_color(stats.speed_bar.color, BLUE));
    EXPECT_TRUE(same_color(stats.tame_bar.color, YELLOW));
}

TEST_F(Panel_test, Experience_gap_counts_bytes_not_letters) {
    // "Coindithaï": ten letters, eleven bytes, 69 pixels at 15.
    const Ennemy_stats stats = create_ennemy_stats(roster[2], {0.5f, 0.5f}, screen);
    // Half the width is cut to an integer, 69 / 2 = 34. The ï takes two bytes in UTF-8, so the gap
    // is 22 pixels and not 20.
    EXPECT_FLOAT_EQ(stats.name_text.position.x, 600 - 34);
    EXPECT_FLOAT_EQ(stats.xp_text.position.x, 566 + 69 + 22);

    Ennemy nameless = roster[2];
    // With no name, width and gap are both 0, and the experience starts at the centre itself.
    nameless.name = "";
    const Ennemy_stats empty = create_ennemy_stats(nameless, {0.5f, 0.5f}, screen);
    EXPECT_FLOAT_EQ(empty.name_text.position.x, 600);
    EXPECT_FLOAT_EQ(empty.xp_text.position.x, 600);
}

TEST_F(Panel_test, Built_in_roster_panels_across_the_screen) {
    std::vector<Ennemy_stats> panels;
    create_combat_interface(player, roster, screen, panels);
    ASSERT_EQ(panels.size(), 3u);
    // The centres (600, 300), (800, 150) and (1000, 300), less half a panel, (60, 45). Thirds are
    // inexact in floating point, hence the tolerance below.
    const float corners[3][2] = {{540, 255}, {740, 105}, {940, 255}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(panels[i].name_text.content, roster[i].name);
        EXPECT_NEAR(panels[i].panel.x, corners[i][0], 1e-3);
        EXPECT_NEAR(panels[i].panel.y, corners[i][1], 1e-3);
        EXPECT_FLOAT_EQ(panels[i].panel.width, 120);
        EXPECT_FLOAT_EQ(panels[i].panel.height, 90);
    }
}

TEST_F(Panel_test, Drawing_follows_the_enemy_current_values) {
    Ennemy_stats stats = create_ennemy_stats(roster[1], {0.5f, 0.5f}, screen);
    // Changed after the panel was built: drawing must read the enemy again, while the maxima, 10
    // and 70, stay those of creation.
    roster[1].speed = 3;
    roster[1].health = 12.5f;
    Image frame = capture_frame([&] { draw_ennemy_stats(stats, roster[1]); });
    EXPECT_EQ(stats.speed_bar.text.content, "3/10");
    EXPECT_EQ(stats.health_bar.text.content, "12/70");
    EXPECT_EQ(stats.name_text.content, "Arzkalin");
    EXPECT_EQ(stats.xp_text.content, "60");

    // Blue panel, white bar frames, coloured fills; black around.
    const struct {
        int x, y;
        Color color;
    } probes[] = {
        {541, 256, BLUE},  {658, 343, BLUE},   {539, 300, BLACK},  {600, 254, BLACK},
        {660, 300, BLACK}, {546, 282, WHITE},  {548, 282, RED},    {600, 282, WHITE},
        {548, 300, GRAY},  {652, 295, GRAY},   {653, 300, WHITE},  {548, 318, BLUE},
        {600, 318, WHITE}, {548, 336, YELLOW}, {652, 331, YELLOW}, {550, 260, BLUE},
    };
    // A bar's inside is 106 pixels wide from x 547. Health at 12.5 / 70 fills to about 566 and
    // speed at 3 / 10 to about 579, so both are white at 600; the full shield bar is still gray at
    // 652, with its frame at 653.
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_TRUE(same_color(GetImageColor(frame, p.x, p.y), p.color));
    }
    // Yellow name letters at the top of the panel.
    int yellow = 0;
    for (int y = 257; y < 271; ++y) {
        for (int x = 560; x < 660; ++x) {
            yellow += same_color(GetImageColor(frame, x, y), YELLOW);
        }
    }
    EXPECT_GT(yellow, 40);
    // Nothing is drawn outside the panel.
    int stray = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const bool in_panel = x >= 540 && x < 660 && y >= 255 && y < 345;
            stray += !in_panel && !same_color(GetImageColor(frame, x, y), BLACK);
        }
    }
    EXPECT_EQ(stray, 0);
    UnloadImage(frame);
}

// An enemy's index shifts when one before it falls, so panels can't be paired with the roster by
// index: after the first erase roster[0] is Arzkalin, whose panel is still panels[1]. The values
// kept in the bars show which enemy each panel was last drawn for.
TEST_F(Panel_test, Each_remaining_enemy_keeps_its_own_panel) {
    std::vector<Ennemy_stats> panels;
    create_combat_interface(player, roster, screen, panels);
    roster.erase(roster.begin()); // Emplialin falls
    roster[0].health = 33;        // Arzkalin
    roster[1].health = 7;         // Coindithaï
    display_combat_interface(player, panels, roster);
    EXPECT_FLOAT_EQ(panels[0].health_bar.value, 40); // not drawn again
    EXPECT_FLOAT_EQ(panels[1].health_bar.value, 33);
    EXPECT_FLOAT_EQ(panels[2].health_bar.value, 7);

    roster.erase(roster.begin() + 1); // then Coindithaï
    roster[0].health = 21;
    display_combat_interface(player, panels, roster);
    EXPECT_FLOAT_EQ(panels[1].health_bar.value, 21);
    EXPECT_FLOAT_EQ(panels[2].health_bar.value, 7);

    roster.clear();
    // An empty roster is accepted and leaves the list of panels whole.
    display_combat_interface(player, panels, roster);
    EXPECT_EQ(panels.size(), 3u);
}

} // namespace
