// What the GL driver can draw.
#pragma once

// The largest side, in pixels, of a window the current GL context can draw into: the least of
// its largest texture and viewport (a driver that renders off the screen keeps the window's
// frame in a texture), and X's 32767 (a window's size and place are 16-bit there). 16384 where
// GL cannot be asked, which Mesa's software GL draws and presents.
int largest_drawable_side();
