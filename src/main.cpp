// The entry point, the window's main loop and the main menu.
#include "main.h"

#include "combat.h"
#include "platform/console/console_reader.h"
#include "platform/desktop.h"
#include "raylib.h"
#include "utilities.h"

void create_menu(std::vector<Button>& buttons, const std::vector<float>& screen_size) {
    buttons.push_back(create_button(BLUE_BUTTON, LARGE, {0.5f, 0.5f}, "Play", screen_size));
    buttons.push_back(create_button(GRAY_BUTTON, MEDIUM, {0.5f, 0.6f}, "Options", screen_size));
    buttons.push_back(create_button(RED_BUTTON, MEDIUM, {0.5f, 0.7f}, "Quit", screen_size));
}

namespace {

constexpr int play_button = 0;
constexpr int quit_button = 2;

// What "Play" and "Quit" do, by click or by key; "Options" does nothing.
void press_menu_button(int button, std::vector<Button>& buttons, Player& player,
                       std::vector<Ennemy>& roster, bool& running,
                       const std::vector<float>& screen_size) {
    if (button == play_button) {
        buttons.clear();
        // init_combat takes a copy: the roster stays whole for the next fight.
        play_fight([&] {
            read_again_for_a_new_fight();
            init_combat(player, roster, screen_size);
        });
        create_menu(buttons, screen_size);
    } else if (button == quit_button) {
        running = false;
    }
}

} // namespace

void handle_menu(std::vector<Button>& buttons, Player& player, std::vector<Ennemy>& roster,
                 bool& running, const std::vector<float>& screen_size) {
    Vector2 where{};
    if (!left_click(where)) {
        return;
    }
    for (const int button : {play_button, quit_button}) {
        if (CheckCollisionPointRec(where, buttons[static_cast<size_t>(button)].rect)) {
            press_menu_button(button, buttons, player, roster, running, screen_size);
            return;
        }
    }
}

int moved_focus(int focused, int key, bool shifted, int count) {
    const bool next = (key == KEY_TAB && !shifted) || key == KEY_DOWN || key == KEY_RIGHT;
    const bool previous = (key == KEY_TAB && shifted) || key == KEY_UP || key == KEY_LEFT;
    if (!next && !previous) {
        return focused;
    }
    if (focused < 0) {
        return next ? 0 : count - 1;
    }
    return (focused + (next ? 1 : count - 1)) % count;
}

void handle_menu_keys(std::vector<Button>& buttons, Menu_focus& focus, Player& player,
                      std::vector<Ennemy>& roster, bool& running,
                      const std::vector<float>& screen_size) {
    int key = 0;
    bool shifted = false;
    while (running && take_key_press(key, shifted)) {
        const bool press = key == KEY_ENTER || key == KEY_KP_ENTER || key == KEY_SPACE;
        if (press && focus.button >= 0) {
            // A fight takes the keys pressed meanwhile with it.
            press_menu_button(focus.button, buttons, player, roster, running, screen_size);
            return;
        }
        focus.button = moved_focus(focus.button, key, shifted, static_cast<int>(buttons.size()));
    }
}

void draw_menu_focus(const std::vector<Button>& buttons, const Menu_focus& focus) {
    if (focus.button < 0) {
        return;
    }
    const Rectangle rect = buttons[static_cast<size_t>(focus.button)].rect;
    // Thin and close: "Play" and "Options" are less than 4 pixels apart at 1200 x 600.
    constexpr float gap = 1.0f;
    constexpr float thickness = 2.0f;
    DrawRectangleLinesEx({rect.x - gap - thickness, rect.y - gap - thickness,
                          rect.width + 2 * (gap + thickness), rect.height + 2 * (gap + thickness)},
                         thickness, WHITE);
}

#ifndef QUORVEL_NO_ENTRY_POINT

// The fight reads what is typed at the terminal; its frames go to the window.
static Typed_input console_input() {
    return {[](bool wait) { return peek_console_byte(console_reader(), wait); },
            [] { take_console_byte(console_reader()); },
            [] { return rearm_console_reader(console_reader()); }};
}

static std::vector<float> measure_screen() {
    if (IsWindowFullscreen()) {
        const int monitor = GetCurrentMonitor();
        return {static_cast<float>(GetMonitorWidth(monitor)),
                static_cast<float>(GetMonitorHeight(monitor))};
    }
    return {static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight())};
}

int main(int argc, char** argv) {
    // Initialization
    const int status = start_desktop(argc, argv, 1200, 600, "Combat Quorvel");
    if (status >= 0) {
        return status;
    }
    read_typed_from(console_input());
    const std::vector<float> screen_size = measure_screen();
    Player player;
    init_default_mage(player);
    std::vector<Ennemy> roster;
    create_ennemies(roster);
    SetTargetFPS(60);
    std::vector<Button> buttons;
    create_menu(buttons, screen_size);
    bool running = true;
    Menu_focus focus;

    // Main loop
    while (running && !close_requested()) {
        handle_menu(buttons, player, roster, running, screen_size);
        handle_menu_keys(buttons, focus, player, roster, running, screen_size);
        // A window closed or destroyed during a fight ends the game with no more frames: a
        // destroyed one has nothing left to draw on.
        if (close_requested()) {
            break;
        }

        BeginDrawing();
        ClearBackground(BLACK);
        draw_buttons(buttons);
        draw_menu_focus(buttons, focus);
        EndDrawing();

        // A still menu needs no new frame until something happens.
        if (running && !close_requested()) {
            wait_for_window_event();
        }
    }

    // De-initialization
    return stop_desktop();
}

#endif
