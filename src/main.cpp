// The entry point, the window's main loop and the main menu.
#include "main.h"

#include "combat.h"
#include "platform/desktop.h"
#include "raylib.h"

void create_menu(std::vector<Button>& buttons, const std::vector<float>& screen_size) {
    buttons.push_back(create_button(BLUE_BUTTON, LARGE, {0.5f, 0.5f}, "Play", screen_size));
    buttons.push_back(create_button(GRAY_BUTTON, MEDIUM, {0.5f, 0.6f}, "Options", screen_size));
    buttons.push_back(create_button(RED_BUTTON, MEDIUM, {0.5f, 0.7f}, "Quit", screen_size));
}

void handle_menu(std::vector<Button>& buttons, Player& player, std::vector<Ennemy>& roster,
                 bool& running, const std::vector<float>& screen_size) {
    Vector2 where{};
    if (!left_click(where)) {
        return;
    }
    if (CheckCollisionPointRec(where, buttons[0].rect)) {
        buttons.clear();
        // init_combat takes a copy: the roster stays whole for the next fight.
        play_fight([&] { init_combat(player, roster, screen_size); });
        create_menu(buttons, screen_size);
        return;
    }
    if (CheckCollisionPointRec(where, buttons[2].rect)) {
        running = false;
    }
}

#ifndef QUORVEL_NO_ENTRY_POINT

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
    const std::vector<float> screen_size = measure_screen();
    Player player;
    init_default_mage(player);
    std::vector<Ennemy> roster;
    create_ennemies(roster);
    SetTargetFPS(60);
    std::vector<Button> buttons;
    create_menu(buttons, screen_size);
    bool running = true;

    // Main loop
    while (running && !close_requested()) {
        handle_menu(buttons, player, roster, running, screen_size);

        BeginDrawing();
        ClearBackground(BLACK);
        draw_buttons(buttons);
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
