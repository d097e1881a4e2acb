// Drawn elements: texts, buttons, stat bars and the enemy panel.
#include "ui_elements.h"

#include <string>
#include <utility>

// Turns relative positions and fighter stats into rectangles and texts in pixels, then draws them
// with raylib. Positions are fractions of the screen, or of the panel for its bars, and name an
// element's centre; the create_ functions convert them once to top-left corners. They measure text
// with raylib's default font, which is loaded with the window, so the window must be open first.
// Drawing reuses that layout, and only a bar's value, fill and caption follow the live stats.
// After a change of screen size the elements have to be built again.
std::vector<float> button_size(Button_sizes size, const std::vector<float>& screen_size) {
    // One divisor serves both sides, so a button keeps the screen's proportions: MEDIUM on 1600 by
    // 800 gives 100 by 50.
    float divisor = 32.0f;
    if (size == MEDIUM) {
        divisor = 16.0f;
    } else if (size == LARGE) {
        divisor = 8.0f;
    }
    return {screen_size[0] / divisor, screen_size[1] / divisor};
}

// Fixed sizes, unlike button_size: captions do not shrink or grow with the screen.
float text_size(Button_sizes size) {
    if (size == MEDIUM) {
        return 20.0f;
    }
    if (size == LARGE) {
        return 25.0f;
    }
    return 15.0f;
}

static Color button_fill(Button_types type) {
    if (type == BLUE_BUTTON) {
        return BLUE;
    }
    if (type == GRAY_BUTTON) {
        return GRAY;
    }
    return RED;
}

// Goes with button_fill: whatever is filled red there, including an unlisted type, gets a white
// caption here.
static Color caption_color(Button_types type) {
    return (type == BLUE_BUTTON || type == GRAY_BUTTON) ? BLACK : WHITE;
}

// A width of 45 around centre 100 is halved to 22 and starts at 78.
float centred_x(int measured_width, float centre_x) {
    // Integer halving on purpose: every caption of the game is placed this way.
    // NOLINTNEXTLINE(bugprone-integer-division)
    return centre_x - static_cast<float>(measured_width / 2);
}

// MeasureText takes a whole font size, so a fractional one is cut for measuring: 14.4 is measured
// as 14.
float centred_caption_x(const std::string& caption, float font_size, float centre_x) {
    return centred_x(MeasureText(caption.c_str(), static_cast<int>(font_size)), centre_x);
}

Button create_button(Button_types type, Button_sizes size,
                     const std::vector<float>& relative_position, std::string caption,
                     const std::vector<float>& screen_size) {
    const std::vector<float> dimensions = button_size(size, screen_size);
    const float width = dimensions[0];
    const float height = dimensions[1];
    const float centre_x = screen_size[0] * relative_position[0];
    const float centre_y = screen_size[1] * relative_position[1];

    const float font_size = text_size(size);
    // Has to be computed before the caption is moved into the Text below, as a moved-from string
    // can no longer be measured.
    const Vector2 caption_position = {centred_caption_x(caption, font_size, centre_x),
                                      centre_y - font_size / 2.0f};
    Text text = {GetFontDefault(), std::move(caption), caption_position,
                 font_size,        TEXT_SPACING,       caption_color(type)};
    return {{centre_x - width / 2.0f, centre_y - height / 2.0f, width, height},
            button_fill(type),
            std::move(text)};
}

void draw_buttons(const std::vector<Button>& buttons) {
    for (const Button& button : buttons) {
        DrawRectangleRec(button.rect, button.color);
        draw_text(button.text);
    }
}

void draw_text(const Text& text) {
    DrawTextEx(text.font, text.content.c_str(), text.position, text.font_size, text.spacing,
               text.color);
}

// TAME has no case of its own and gets its yellow from the default.
Color type_color(Stats stat) {
    switch (stat) {
    case HEALTH:
        return RED;
    case SHIELD:
        return GRAY;
    case SPEED:
        return BLUE;
    default:
        return YELLOW;
    }
}

// "value/max" in whole numbers, truncated toward zero.
static std::string bar_caption(float value, float max_value) {
    return std::to_string(static_cast<int>(value)) + "/" +
           std::to_string(static_cast<int>(max_value));
}

// A bar with no maximum shows an empty fill rather than dividing by zero.
static float fill_width(float value, float max_value, float inner_width) {
    if (max_value == 0.0f) {
        return 0.0f;
    }
    // The ratio is not clamped, so the fill stays inside the frame only while value lies between 0
    // and max_value. Over 100 pixels, 25 of 50 fills 50, while 60 of 50 would fill 120.
    return (value / max_value) * inner_width;
}

Bar create_bar(Stats stat, float max_value, float value,
               const std::vector<float>& relative_position, const Rectangle& area) {
    const float width = 0.9f * area.width;
    const float height = 0.15f * area.height;
    const float centre_x = area.x + area.width * relative_position[0];
    const float centre_y = area.y + area.height * relative_position[1];
    const Rectangle background = {centre_x - width / 2.0f, centre_y - height / 2.0f, width, height};
    // Inset by one pixel on each side, hence the 2 taken from width and height; the white
    // background shows around a full bar as its border.
    const Rectangle fill = {background.x + 1.0f, background.y + 1.0f,
                            fill_width(value, max_value, width - 2.0f), height - 2.0f};

    // Slightly less than the bar's 0.15 of the area's height, so the caption fits inside the bar.
    const float font_size = 0.12f * area.height;
    std::string caption = bar_caption(value, max_value);
    const Vector2 position = {centred_caption_x(caption, font_size, centre_x),
                              centre_y - font_size / 2.0f};
    Text text = {GetFontDefault(), std::move(caption), position, font_size, TEXT_SPACING, WHITE};
    return {background, fill, max_value, value, std::move(text), type_color(stat)};
}

void actualise_bar_progression(Bar& bar, float value) {
    // An unchanged value skips rebuilding the caption string. create_bar stores the value it was
    // built with, so the first draw can skip it too.
    if (value == bar.value) {
        return;
    }
    bar.value = value;
    // The 2 pixels must match the inset used in create_bar, or the fill would change scale at its
    // first update.
    bar.fill.width = fill_width(value, bar.max_value, bar.background.width - 2.0f);
    // The caption keeps the place it was given when the bar was built.
    bar.text.content = bar_caption(value, bar.max_value);
}

// Updates before drawing, then paints back to front: the frame, the fill over it, the caption on
// top.
void draw_bar(Bar& bar, float value) {
    actualise_bar_progression(bar, value);
    DrawRectangleRec(bar.background, WHITE);
    DrawRectangleRec(bar.fill, bar.color);
    draw_text(bar.text);
}

Ennemy_stats create_ennemy_stats(const Ennemy& ennemy, const std::vector<float>& relative_position,
                                 const std::vector<float>& screen_size) {
    const float screen_width = screen_size[0];
    const float screen_height = screen_size[1];
    const float width = 0.1f * screen_width;
    const float height = 0.15f * screen_height;
    const Rectangle panel = {relative_position[0] * screen_width - width / 2.0f,
                             relative_position[1] * screen_height - height / 2.0f, width, height};

    const Font font = GetFontDefault();
    constexpr float name_size = 15.0f;
    const int name_width = MeasureText(ennemy.name.c_str(), static_cast<int>(name_size));
    const Vector2 name_position = {centred_x(name_width, 0.5f * width + panel.x),
                                   (0.1f * height + panel.y) - name_size / 2.0f};
    // The experience follows the name after a gap of two pixels per byte of the name.
    const int xp_offset = name_width + 2 * static_cast<int>(ennemy.name.size());
    const Vector2 xp_position = {name_position.x + static_cast<float>(xp_offset), name_position.y};

    // The bars sit 0.2 of the panel's height apart and are 0.15 high, which leaves gaps of 0.05.
    // The last one, centred at 0.9, ends at 0.975, just inside the panel. Moving one or changing
    // the height in create_bar must keep this spacing.
    return {panel,
            {font, ennemy.name, name_position, name_size, TEXT_SPACING, YELLOW},
            {font, std::to_string(ennemy.xp), xp_position, 10.0f, TEXT_SPACING, YELLOW},
            create_bar(HEALTH, ennemy.max_health, ennemy.health, {0.5f, 0.3f}, panel),
            create_bar(SHIELD, ennemy.max_shield, ennemy.shield, {0.5f, 0.5f}, panel),
            create_bar(SPEED, ennemy.max_speed, ennemy.speed, {0.5f, 0.7f}, panel),
            create_bar(TAME, ennemy.max_tame, ennemy.tame, {0.5f, 0.9f}, panel)};
}

// The panel goes first, since it would cover anything drawn before it. Name, experience and the
// bars' maximums stay as they were when the stats were built; a change to those needs
// create_ennemy_stats again.
void draw_ennemy_stats(Ennemy_stats& stats, const Ennemy& ennemy) {
    DrawRectangleRec(stats.panel, BLUE);
    draw_text(stats.name_text);
    draw_text(stats.xp_text);
    draw_bar(stats.health_bar, ennemy.health);
    draw_bar(stats.shield_bar, ennemy.shield);
    draw_bar(stats.speed_bar, ennemy.speed);
    draw_bar(stats.tame_bar, ennemy.tame);
}
