// Where the game's window goes beside its terminal's: geometry alone.
#pragma once
// Rectangles on the screen, each a window with its frame: the terminal's, the game's, and the
// work area (the screen less panels and docks).

struct Window_rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Whether `rect` lies in `area` whole.
bool rect_inside(const Window_rect& rect, const Window_rect& area);

// The game's window of that size beside the terminal's, to its right, its left, below or above
// it, in that order: the first place in the work area whole, slid along the terminal's side to
// stay in it. False when none is.
bool place_beside(const Window_rect& terminal, const Window_rect& area, int width, int height,
                  Window_rect& place);

// The two side by side, or else one above the other, the pair centred in the work area: the
// positions of both set. False when the area has no room for them either way.
bool place_side_by_side(const Window_rect& area, Window_rect& terminal, Window_rect& game);
