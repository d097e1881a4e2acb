// What a reader is told of the fight's panels: all of them when they appear, then what changed.
#pragma once

#include <string>
#include <vector>

#include "platform/window/accessibility/accessibility.h"

// "Slime: health 30 of 30, shield 0 of 5, speed 4 of 10, tame 0 of 10." for each panel of `now`
// when `before` held none; otherwise only the bars that changed, each panel found again by its
// name (the second of two of one name by the second), and "Slime: gone." for a panel no longer
// there. Empty when nothing changed.
std::string panel_news(const std::vector<Shown_panel>& before, const std::vector<Shown_panel>& now);
