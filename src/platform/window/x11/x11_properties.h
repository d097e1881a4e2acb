// A window's properties of 32-bit values, read through Xlib.
#pragma once
// For the glue's Xlib side only: raylib's header, whose names clash with Xlib's, stays out.

#include <vector>

#include <X11/Xlib.h>

// A window's property (an atom the session interned) of that type (XA_CARDINAL, XA_WINDOW), as
// many values as it holds up to `most`; none when it has none.
std::vector<long> x11_longs(Display* display, Window window, Atom name, Atom type, long most);

std::vector<long> x11_cardinals(Display* display, Window window, Atom name, long most);
