#pragma once

#include <string>
#include <vector>

#include "combat_interface.h"

// The fight's frames kept instead of drawn, for as long as it lives: for each frame, the enemies
// whose panels it shows, as the window would draw them. Afterwards frames go to the window again.
struct Recorded_screen {
    struct Panel {
        std::string name;
        float health;
        float shield;
        float speed;
        float tame;
    };
    std::vector<std::vector<Panel>> frames;

    Recorded_screen() {
        show_fights_on(
            [this](std::vector<Ennemy_stats>& panels, const std::vector<Ennemy>& ennemies) {
                std::vector<Panel> frame;
                for (const Ennemy& ennemy : ennemies) {
                    for (const Ennemy_stats& panel : panels) {
                        if (panel.name_text.content == ennemy.name) {
                            frame.push_back({ennemy.name, ennemy.health, ennemy.shield,
                                             ennemy.speed, ennemy.tame});
                            break;
                        }
                    }
                }
                frames.push_back(frame);
            });
    }
    ~Recorded_screen() { show_fights_on({}); }
    Recorded_screen(const Recorded_screen&) = delete;
    Recorded_screen& operator=(const Recorded_screen&) = delete;

    // The names shown by each frame, one string a frame ("Emplialin Arzkalin").
    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        for (const auto& frame : frames) {
            std::string line;
            for (const Panel& panel : frame) {
                line += (line.empty() ? "" : " ") + panel.name;
            }
            shown.push_back(line);
        }
        return shown;
    }
};
