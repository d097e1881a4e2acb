// The fight's panels told as a notification: whole on the fight's first screen, then what changed.
#include "platform/window/accessibility/accessibility_news.h"

#include "platform/window/accessibility/accessible_nodes.h"
#include "platform/window/accessibility/panel_news.h"

namespace {

struct News {
    AtkObject* frame = nullptr;
    AtkObject* notification = nullptr; // the frame's child, once told
    // The panels last told, and those shown since, to be told.
    std::vector<Shown_panel> told;
    std::vector<Shown_panel> shown;
    bool due = false;
};

News news;

void tell(const std::string& said) {
    if (news.notification == nullptr) {
        news.notification = new_node(Node_kind::plain, ATK_ROLE_NOTIFICATION, "", news.frame);
        set_node_showing(news.notification, false);
        add_child(news.frame, news.notification);
    }
    set_node_showing(news.notification, false);
    atk_object_set_name(news.notification, said.c_str());
    set_node_showing(news.notification, true);
}

} // namespace

void panels_to_tell(AtkObject* frame, const std::vector<Shown_panel>& panels) {
    news.frame = frame;
    news.shown = panels;
    news.due = true;
}

// The fight's screen is drawn anew for each fighter's turn, the enemies' passing at once: the
// panels are told as they stand when the game next waits, for the player's move.
void tell_panels_before_sleep() {
    if (!news.due) {
        return;
    }
    news.due = false;
    const std::string said = panel_news(news.told, news.shown);
    news.told = news.shown;
    if (!said.empty()) {
        tell(said);
    }
}

void forget_news() {
    if (news.notification != nullptr) {
        g_object_unref(news.notification);
        news.notification = nullptr;
    }
}

void forget_panels_told() {
    news.told.clear();
    news.due = false;
}
