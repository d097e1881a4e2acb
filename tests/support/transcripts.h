#pragma once

#include <initializer_list>
#include <string>

// Expected console output, written out line by line as the player reads it.

// Each line followed by its line break.
inline std::string lines(std::initializer_list<std::string> each) {
    std::string text;
    for (const std::string& line : each) {
        text += line + "\n";
    }
    return text;
}

// `sheet` with the line that starts with `label` replaced by `line`; a sheet with no such line
// comes back marked, so that the comparison fails and shows why.
inline std::string with_line(const std::string& sheet, const std::string& label,
                             const std::string& line) {
    for (size_t start = 0; start < sheet.size(); start = sheet.find('\n', start) + 1) {
        if (sheet.compare(start, label.size(), label) == 0) {
            return sheet.substr(0, start) + line + sheet.substr(sheet.find('\n', start));
        }
        if (sheet.find('\n', start) == std::string::npos) {
            break;
        }
    }
    return sheet + "(no line starting with " + label + ")\n";
}

inline const std::string default_mage_sheet = lines({
    "Ostrevin le dieu",
    "Mage",
    "Xp: 0",
    "Health: 50/50",
    "Shield: 20/20",
    "Mana: 50/50",
    "Energy: 0/0",
    "Speed: 10/10",
    "Escape: 100%",
    "Menace: 70%",
    "",
});

inline const std::string emplialin_sheet = lines({
    "Emplialin",
    "Xp: 60",
    "Health: 40/40",
    "Shield: 50/50",
    "Speed: 20/20",
    "Tame: 50/50",
    "Escape: 80%",
    "Menace: 60%",
    "Spells: Fire Ball, Tailwind CSS, Lightning, ",
    "",
});

inline const std::string arzkalin_sheet = lines({
    "Arzkalin",
    "Xp: 60",
    "Health: 70/70",
    "Shield: 60/60",
    "Speed: 10/10",
    "Tame: 100/100",
    "Escape: 100%",
    "Menace: 50%",
    "Spells: Tsunami, Rolling Rock, Lightning, ",
    "",
});

inline const std::string coindithai_sheet = lines({
    "Coindithaï",
    "Xp: 32",
    "Health: 30/30",
    "Shield: 15/15",
    "Speed: 20/20",
    "Tame: 10/10",
    "Escape: 90%",
    "Menace: 80%",
    "Spells: Bubble, ",
    "",
});

inline const std::string default_spell_book = lines({
    "Fire Ball",
    "Damage : 10",
    "Mana cost : 5",
    "Precision : 0.8",
    "Elements : Fire ",
    "Zone",
    "Combinaison : ↑ → ↑ ",
    "",

    "Tsunami",
    "Damage : 15",
    "Mana cost : 8",
    "Precision : 1",
    "Elements : Water ",
    "Zone",
    "Combinaison : ↑ ↓ → ",
    "",

    "Tailwind CSS",
    "Damage : 8",
    "Mana cost : 4",
    "Precision : 0.8",
    "Elements : Air ",
    "Combinaison : ↑ ↑ ↑ ",
    "",

    "Rolling Rock",
    "Damage : 15",
    "Mana cost : 13",
    "Precision : 0.7",
    "Elements : Earth ",
    "Combinaison : ↓ ↑ ← ",
    "",

    "Lightning",
    "Damage : 20",
    "Mana cost : 10",
    "Precision : 0.8",
    "Elements : Air Fire ",
    "Combinaison : ↓ ↑ ← ↑ ",
    "",

    "Bubble",
    "Damage : 5",
    "Mana cost : 2",
    "Precision : 1",
    "Elements : Air Water ",
    "Combinaison : ↑ ↑ ↑ ↑ ",
    "",
});

inline const std::string combat_menu_lines =
    lines({"1. Spell book", "2. Cast spell", "3. Escape", ""});

// The status block that opens the player's first turn against the whole roster.
inline const std::string first_turn_block = "\n" + default_mage_sheet + emplialin_sheet +
                                            arzkalin_sheet + coindithai_sheet + combat_menu_lines;

// The target list of the whole roster.
inline const std::string roster_list = lines({"0, Emplialin", "1, Arzkalin", "2, Coindithaï", ""});
