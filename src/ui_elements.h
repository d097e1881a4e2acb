// Drawn elements: texts, buttons, stat bars and the enemy panel, laid out once.
#pragma once

#include <string>
#include <vector>

#include "ennemy.h"
#include "raylib.h"

// A string with everything needed to draw it.
struct Text {
    Font font{};
    std::string content;
    Vector2 position{};
    float font_size = 0.0f;
    float spacing = 0.0f;
    Color color{};
};

// A filled rectangle with its caption centred on it.
struct Button {
    Rectangle rect{};
    Color color{};
    Text text;
};

enum Button_types : int32_t { BLUE_BUTTON = 0, GRAY_BUTTON = 1, RED_BUTTON = 2 };
enum Button_sizes : int32_t { SMALL = 0, MEDIUM = 1, LARGE = 2 };

// Every text of the game uses this letter spacing.
constexpr float TEXT_SPACING = 2.0f;

std::vector<float> button_size(Button_sizes size, const std::vector<float>& screen_size);
float text_size(Button_sizes size);
Button create_button(Button_types type, Button_sizes size,
                     const std::vector<float>& relative_position, std::string caption,
                     const std::vector<float>& screen_size);
void draw_buttons(const std::vector<Button>& buttons);
void draw_text(const Text& text);

// One statistic shown as value/maximum: a white frame, a coloured fill and a caption.
struct Bar {
    Rectangle background{};
    Rectangle fill{};
    float max_value = 0.0f;
    float value = 0.0f;
    Text text;
    Color color{};
};

enum Stats : int32_t { HEALTH = 0, SHIELD = 1, SPEED = 2, TAME = 5 };

Color type_color(Stats stat);
Bar create_bar(Stats stat, float max_value, float value,
               const std::vector<float>& relative_position, const Rectangle& area);
void actualise_bar_progression(Bar& bar, float value);
void draw_bar(Bar& bar, float value);

// One enemy's status panel on the combat screen.
struct Ennemy_stats {
    Rectangle panel{};
    Text name_text;
    Text xp_text;
    Bar health_bar;
    Bar shield_bar;
    Bar speed_bar;
    Bar tame_bar;
};

Ennemy_stats create_ennemy_stats(const Ennemy& ennemy, const std::vector<float>& relative_position,
                                 const std::vector<float>& screen_size);
void draw_ennemy_stats(Ennemy_stats& stats, const Ennemy& ennemy);

// The x at which a caption measured at font_size starts so that it is centred on centre_x:
// half the measured width, halved as an integer.
float centred_caption_x(const std::string& caption, float font_size, float centre_x);
// The same for a text already measured.
float centred_x(int measured_width, float centre_x);
