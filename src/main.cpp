#include "main.h"

#include <cstdarg>
#include <cstdio>

#include "combat.h"
#include "raylib.h"

void create_menu(std::vector<Button>& buttons, const std::vector<float>& screen_size) {
    buttons.push_back(create_button(BLUE_BUTTON, LARGE, {0.5f, 0.5f}, "Play", screen_size));
    buttons.push_back(create_button(GRAY_BUTTON, MEDIUM, {0.5f, 0.6f}, "Options", screen_size));
    buttons.push_back(create_button(RED_BUTTON, MEDIUM, {0.5f, 0.7f}, "Quit", screen_size));
}

void handle_menu(std::vector<Button>& buttons, Player& player, std::vector<Ennemy>& roster,
                 bool& running, const std::vector<float>& screen_size) {
    if (!IsMouseButtonPressed(MOUSE_BUTTON_LEFT)) {
        return;
    }
    if (CheckCollisionPointRec(GetMousePosition(), buttons[0].rect)) {
        buttons.clear();
        init_combat(player, roster, screen_size); // a copy: the roster stays whole for the next
        create_menu(buttons, screen_size);
        return;
    }
    if (CheckCollisionPointRec(GetMousePosition(), buttons[2].rect)) {
        running = false;
    }
}

// Standard output carries the fight; raylib's own messages go to standard error.
static void log_to_stderr(int level, const char* format, va_list args) {
    const char* label = level >= LOG_ERROR ? "ERROR: " : "WARNING: ";
    std::fputs(label, stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
}

void send_raylib_logs_to_stderr() {
    SetTraceLogCallback(log_to_stderr);
    SetTraceLogLevel(LOG_WARNING);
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

int main() {
    // Initialization
    send_raylib_logs_to_stderr();
    InitWindow(1200, 600, "Combat Quorvel");
    if (!IsWindowReady()) {
        std::fputs("Combat Quorvel: cannot open the game window (no display?)\n", stderr);
        return 1;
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
    while (running && !WindowShouldClose()) {
        handle_menu(buttons, player, roster, running, screen_size);

        BeginDrawing();
        ClearBackground(BLACK);
        draw_buttons(buttons);
        EndDrawing();
    }

    // De-initialization
    CloseWindow();
    return 0;
}

#endif
