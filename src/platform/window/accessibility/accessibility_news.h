// The fight's panels told to readers as a notification, when the game waits.
#pragma once
// Readers speak a notification as it shows, whichever window has the focus, as they speak a
// desktop's: the panels' news is told by showing it anew, a child of the window's frame.

#include <vector>

#include <atk/atk.h>

#include "platform/window/accessibility/accessibility.h"

// The frame shows these panels: they are told at the next sleep.
void panels_to_tell(AtkObject* frame, const std::vector<Shown_panel>& panels);
void tell_panels_before_sleep();
// The frame's children are gone, the notification with them.
void forget_news();
// Off the fight: the next panels are told whole.
void forget_panels_told();
