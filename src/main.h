// The main menu: its three buttons and what a click on them does.
#pragma once

#include <vector>

#include "ennemy.h"
#include "player.h"
#include "ui_elements.h"

// The three buttons of the main menu, appended in order: "Play", "Options", "Quit".
void create_menu(std::vector<Button>& buttons, const std::vector<float>& screen_size);

// Reacts to a left click on the menu, or a screen reader's press of a button, once per frame,
// before anything is drawn.
// "Play" runs a whole fight inside this call, on a copy of the roster.
void handle_menu(std::vector<Button>& buttons, Player& player, std::vector<Ennemy>& roster,
                 bool& running, const std::vector<float>& screen_size);

// The menu by keyboard: which button has the focus, none until a key moves it there.
struct Menu_focus {
    int button = -1;
};

// The focus after a key: Tab and the Down and Right arrows move it to the next of `count`
// buttons, Shift+Tab and the Up and Left arrows to the one before, round the ends; with no focus
// yet, the first key gives it to the first button or the last. Other keys leave it.
int moved_focus(int focused, int key, bool shifted, int count);

// Reacts to the keys pressed since the last frame: they move the focus, and Enter or Space
// presses the focused button as a click would.
void handle_menu_keys(std::vector<Button>& buttons, Menu_focus& focus, Player& player,
                      std::vector<Ennemy>& roster, bool& running,
                      const std::vector<float>& screen_size);

// A ring around the focused button, once a key has given it the focus.
void draw_menu_focus(const std::vector<Button>& buttons, const Menu_focus& focus);
