#include "ui_elements.h"

#include <utility>

std::vector<float> button_size(Button_sizes size, const std::vector<float>& screen_size) {
    float divisor = 32.0f;
    if (size == MEDIUM) {
        divisor = 16.0f;
    } else if (size == LARGE) {
        divisor = 8.0f;
    }
    return {screen_size[0] / divisor, screen_size[1] / divisor};
}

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

static Color caption_color(Button_types type) {
    return (type == BLUE_BUTTON || type == GRAY_BUTTON) ? BLACK : WHITE;
}

float centred_caption_x(const std::string& caption, float font_size, float centre_x) {
    const int width = MeasureText(caption.c_str(), static_cast<int>(font_size));
    return centre_x - static_cast<float>(width / 2);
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
