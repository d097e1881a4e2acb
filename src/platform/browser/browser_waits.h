// What the canvas needs while the fight awaits the terminal.
#pragma once

// An event came while a turn waits at the terminal: a new size draws the fight's frame again;
// presses and keys on the fight's screen are nothing to the menu.
void serve_canvas_during_fight();
