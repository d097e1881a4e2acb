// Spells: the record, the built-in book, the combination input and the effects of a cast.
#include "spells.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "ennemy.h"
#include "interfaces.h"
#include "player.h"
#include "utilities.h"

namespace {

// Indexed by Elements and by direction code.
const std::vector<std::string> elements = {"Fire", "Air", "Water", "Earth", "Eather"};
const std::vector<std::string> arrows = {"↑", "→", "↓", "←"};

// Shared by all casts. Both functions are null until watch_casts sets them, so each is checked
// before it is called.
Cast_watcher cast_watcher;

// Shield soaks first, then health; health never goes below 0, so a defeated fighter is exactly 0.
// The player and the enemies take hits the same way.
template <typename Fighter> void take_damage(Fighter& target, float damage) {
    // Read before anything changes: subtracting exactly these amounts is what brings shield or
    // health to exactly 0.
    const float shield = target.shield;
    const float health = target.health;
    if (shield >= damage) {
        inc_shield(target, -damage);
    } else if (shield > 0) {
        // The shield breaks and the rest reaches health. Shield 5, health 20 and damage 12 leave
        // an overflow of 7, so health 13 and shield 0. An overflow above health takes only the
        // health that is left.
        const float overflow = damage - shield;
        inc_health(target, overflow > health ? -health : -overflow);
        inc_shield(target, -shield);
    } else if (health >= damage) {
        inc_health(target, -damage);
    } else {
        inc_health(target, -health);
    }
}

// The size test has to come first, since std::equal walks the whole of typed and would read past a
// shorter combination. An empty typed sequence begins every combination.
bool begins_with(const std::vector<int32_t>& combinaison, const std::vector<int32_t>& typed) {
    return combinaison.size() >= typed.size() &&
           std::equal(typed.begin(), typed.end(), combinaison.begin());
}

// Casts the spell the typed codes name, if they are the whole of its combination.
// An empty sequence names nothing, even against a spell book with nothing in it.
bool cast_if_complete(Player& player, const std::vector<int32_t>& typed,
                      std::vector<Ennemy>& ennemies) {
    const Spell spell = find_spell_by_combinaison(player.spells, typed);
    // On a miss the lookup returns the front spell, so the lengths are compared too. With the
    // built-in book, {UP, DOWN} gets Fire Ball and is refused, 2 codes against 3.
    if (typed.empty() || typed.size() != spell.combinaison.size()) {
        return false;
    }
    use_spell(spell, player, ennemies);
    // True means the sequence was complete, even if use_spell stopped for lack of mana.
    return true;
}

} // namespace

// Overwrites every field, so one Spell can be reused for several entries. There is no parameter
// for the health cost: it is reset to 0, and a spell that has one must set it afterwards.
void init_spell(Spell& spell, const std::string& name, int32_t damage, int32_t mana_cost,
                float precision, bool zone, std::vector<Elements> elements,
                std::vector<int32_t> combinaison) {
    spell.name = name;
    spell.damage = damage;
    spell.health_cost = 0;
    spell.mana_cost = mana_cost;
    spell.precision = precision;
    spell.zone = zone;
    spell.elements = std::move(elements);
    spell.combinaison = std::move(combinaison);
}

// Appends to the list without clearing it, so a second call on the same book doubles every entry.
// Tailwind CSS is the start of Bubble, and Rolling Rock the start of Lightning; the shorter spell
// of each pair is cast only when END_SPELL follows its codes.
void init_spells(std::vector<Spell>& spells) {
    Spell spell;
    init_spell(spell, "Fire Ball", 10, 5, 0.8f, true, {FIRE}, {UP, RIGHT, UP});
    spells.push_back(spell);
    init_spell(spell, "Tsunami", 15, 8, 1.0f, true, {WATER}, {UP, DOWN, RIGHT});
    spells.push_back(spell);
    init_spell(spell, "Tailwind CSS", 8, 4, 0.8f, false, {AIR}, {UP, UP, UP});
    spells.push_back(spell);
    init_spell(spell, "Rolling Rock", 15, 13, 0.7f, false, {EARTH}, {DOWN, UP, LEFT});
    spells.push_back(spell);
    init_spell(spell, "Lightning", 20, 10, 0.8f, false, {AIR, FIRE}, {DOWN, UP, LEFT, UP});
    spells.push_back(spell);
    init_spell(spell, "Bubble", 5, 2, 1.0f, false, {AIR, WATER}, {UP, UP, UP, UP});
    spells.push_back(spell);
}

void print_spell(const Spell& spell) {
    std::cout << spell.name << std::endl;
    std::cout << "Damage : " << spell.damage << std::endl;
    std::cout << "Mana cost : " << spell.mana_cost << std::endl;
    if (spell.health_cost > 0) {
        std::cout << "Health cost : " << spell.health_cost << std::endl;
    }
    std::cout << "Precision : " << float_text(spell.precision) << std::endl;
    std::string elements_line = "Elements : ";
    for (Elements element : spell.elements) {
        elements_line += name_or_number(elements, element) + " ";
    }
    std::cout << elements_line << std::endl;
    if (spell.zone) {
        std::cout << "Zone" << std::endl;
    }
    std::string combinaison_line = "Combinaison : ";
    for (int32_t code : spell.combinaison) {
        combinaison_line += name_or_number(arrows, code) + " ";
    }
    std::cout << combinaison_line << std::endl;
    std::cout << std::endl;
}

void print_spell_book(const std::vector<Spell>& spells) {
    for (const Spell& spell : spells) {
        print_spell(spell);
    }
}

int32_t possible_spell(const std::vector<Spell>& spells, const std::vector<int32_t>& typed) {
    return static_cast<int32_t>(std::count_if(spells.begin(), spells.end(), [&](const Spell& s) {
        return begins_with(s.combinaison, typed);
    }));
}

Spell find_spell_by_combinaison(const std::vector<Spell>& spells,
                                const std::vector<int32_t>& typed) {
    // If two spells share a combination, the one nearer the front of the book wins.
    for (const Spell& spell : spells) {
        if (spell.combinaison == typed) {
            return spell;
        }
    }
    return spells.empty() ? Spell{} : spells.front();
}

bool cast_spell(Player& player, std::vector<int32_t>& typed, int32_t code,
                std::vector<Ennemy>& ennemies) {
    if (code == END_SPELL) {
        // The result is ignored because END_SPELL closes the casting either way. This is how a
        // spell that also begins a longer one gets cast.
        cast_if_complete(player, typed, ennemies);
        return false;
    }
    typed.push_back(code);
    const int32_t candidates = possible_spell(player.spells, typed);
    // Keeps reading even when typed already completes a spell, as a longer one is still possible:
    // UP, UP, UP fits both Tailwind CSS and Bubble.
    if (candidates > 1) {
        return true;
    }
    if (candidates == 1) {
        // A single candidate is cast as soon as its last code arrives, with no END_SPELL. After
        // UP, RIGHT only Fire Ball is left but incomplete, so reading goes on; the next UP casts
        // it.
        if (!cast_if_complete(player, typed, ennemies)) {
            return true;
        }
        typed.clear();
        return false;
    }
    std::cout << "Spell doesn't exist" << std::endl;
    typed.clear();
    return false;
}

void casting_spell(Player& player, std::vector<Ennemy>& ennemies) {
    std::vector<int32_t> typed;
    // A failed stream leaves the code as it was, so a casting that meets the end of input at
    // once closes right away, and a word keeps counting as 0 until no spell is that long.
    int code = END_SPELL;
    do {
        read_console_int(CODE_READ, code);
    } while (cast_spell(player, typed, code, ennemies));
    // Reached once per casting, also when no spell matched or mana was short.
    if (cast_watcher.after_player_cast != nullptr) {
        cast_watcher.after_player_cast(player, ennemies);
    }
}

void use_spell(const Spell& spell, Player& player, std::vector<Ennemy>& ennemies) {
    // Mana equal to the cost is enough: 5 mana pays for Fire Ball and leaves 0. A refused cast
    // returns before any cost is taken.
    if (player.mana - static_cast<float>(spell.mana_cost) < 0) {
        std::cout << "Not enough mana" << std::endl;
        return;
    }
    // Costs are paid before a target is chosen, so they are spent even when ennemies is empty. No
    // precision roll is made here, unlike in ennemy_use_spell.
    inc_health(player, -static_cast<float>(spell.health_cost));
    inc_mana(player, -static_cast<float>(spell.mana_cost));
    if (spell.zone) {
        for (Ennemy& ennemy : ennemies) {
            spell_damage(ennemy, spell);
        }
    } else if (Ennemy* target = choose_target(ennemies)) {
        spell_damage(*target, spell);
    }
    std::cout << player.name << " casts " << spell.name << std::endl;
}

void spell_damage(Ennemy& target, const Spell& spell) {
    take_damage(target, static_cast<float>(spell.damage));
}

// The pointer leads into the caller's vector and holds only until that vector is resized or
// destroyed.
Ennemy* choose_target(std::vector<Ennemy>& ennemies) {
    if (ennemies.empty()) {
        return nullptr;
    }
    while (true) {
        display_ennemies(ennemies);
        int position = 0;
        // Nothing readable will ever come: take the first enemy rather than ask forever.
        if (!read_console_int(TARGET_READ, position)) {
            return &ennemies.front();
        }
        // The sign is tested before the cast to size_t, which would turn -1 into a huge index. A
        // number outside the list shows the enemies again and asks once more.
        if (position >= 0 && static_cast<size_t>(position) < ennemies.size()) {
            return &ennemies[static_cast<size_t>(position)];
        }
    }
}

// The health cost is paid before the roll, so a failed cast costs as much as a successful one.
// Mana is neither checked nor spent for enemies.
void ennemy_use_spell(const Spell& spell, Player& player, Ennemy& ennemy) {
    inc_health(ennemy, -static_cast<float>(spell.health_cost));
    if (random_success(spell.precision)) {
        take_damage(player, static_cast<float>(spell.damage));
        std::cout << ennemy.name << " casts " << spell.name << std::endl;
    } else {
        std::cout << ennemy.name << " fails " << spell.name << std::endl;
    }
    if (cast_watcher.after_ennemy_cast != nullptr) {
        cast_watcher.after_ennemy_cast(player, ennemy);
    }
}

// Replaces both functions at once; passing a default Cast_watcher turns watching off.
void watch_casts(const Cast_watcher& watcher) {
    cast_watcher = watcher;
}
