// The module's own: the fight's panels told to readers when the game waits.
#pragma once

void tell_panels_before_sleep();
