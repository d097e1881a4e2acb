// The direction codes of a spell's combination, shared by every module but utilities.
#pragma once

// Direction codes typed to cast a spell; END_SPELL closes a combination early.
constexpr int UP = 0;
constexpr int RIGHT = 1;
constexpr int DOWN = 2;
constexpr int LEFT = 3;
constexpr int END_SPELL = 9;
