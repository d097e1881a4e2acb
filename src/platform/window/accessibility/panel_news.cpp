// The fight's panels told as a reader speaks them: whole at first, then their changes.
#include "platform/window/accessibility/panel_news.h"

#include <cstdio>

namespace {

// A bar's figures as the window prints them: whole numbers.
std::string figure(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}

std::string bar_said(const Shown_bar& bar) {
    return bar.name + " " + figure(bar.value) + " of " + figure(bar.maximum);
}

// The panel of `others` that `panels[index]` is: the same name, as many times over.
const Shown_panel* same_panel(const std::vector<Shown_panel>& others,
                              const std::vector<Shown_panel>& panels, size_t index) {
    size_t seen = 0;
    for (size_t earlier = 0; earlier < index; ++earlier) {
        seen += panels[earlier].name == panels[index].name ? 1 : 0;
    }
    for (const Shown_panel& panel : others) {
        if (panel.name == panels[index].name && seen-- == 0) {
            return &panel;
        }
    }
    return nullptr;
}

bool same_bar(const Shown_bar& one, const Shown_bar& other) {
    return one.name == other.name && one.value == other.value && one.maximum == other.maximum;
}

// The bars of `panel` to tell: all of them for a panel that was not there before.
std::vector<const Shown_bar*> bars_to_tell(const Shown_panel& panel, const Shown_panel* earlier) {
    std::vector<const Shown_bar*> told;
    for (size_t index = 0; index < panel.bars.size(); ++index) {
        const bool known = earlier != nullptr && index < earlier->bars.size() &&
                           same_bar(panel.bars[index], earlier->bars[index]);
        if (!known) {
            told.push_back(&panel.bars[index]);
        }
    }
    return told;
}

} // namespace

std::string panel_news(const std::vector<Shown_panel>& before,
                       const std::vector<Shown_panel>& now) {
    std::string news;
    for (size_t index = 0; index < now.size(); ++index) {
        const Shown_panel* earlier = same_panel(before, now, index);
        const std::vector<const Shown_bar*> told = bars_to_tell(now[index], earlier);
        if (told.empty()) {
            continue;
        }
        news += (news.empty() ? "" : " ") + now[index].name + ":";
        for (size_t bar = 0; bar < told.size(); ++bar) {
            news += (bar == 0 ? " " : ", ") + bar_said(*told[bar]);
        }
        news += '.';
    }
    // An enemy out of the fight leaves the window: its panel is told gone.
    for (size_t index = 0; index < before.size(); ++index) {
        if (same_panel(now, before, index) == nullptr) {
            news += (news.empty() ? "" : " ") + before[index].name + ": gone.";
        }
    }
    return news;
}
