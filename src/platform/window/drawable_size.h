// The window's size kept within what the GL driver can draw.
#pragma once

// Once the window is open, and after each look at its events: the window kept within what the GL
// driver and the X server can draw (a window manager told so; a window made larger without one,
// as by another program, given that size again before it is drawn), where a frame of more pixels
// would end the game inside the driver.
void keep_window_drawable();
