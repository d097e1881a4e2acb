# Shared steps of the end-to-end tests: the real game under X, driven by xdotool.
# Usage in a test: source "$(dirname "$0")/lib.sh" "$1"; start_game [INPUT]; click_play; ...
# WORK holds a case's files (the game's stdout and stderr, screenshots); next_case empties it.
# The steps are in the files beside it, by what they touch: the game (game.sh), window managers
# (window_manager.sh), the pointer and keys (input.sh), the window's pixels (screen.sh), the
# fight at the console (fight.sh), a terminal beside the game (terminal.sh).
# shellcheck shell=bash
set -euo pipefail
E2E_LIB="$(dirname "${BASH_SOURCE[0]}")"
# shellcheck source=tests/e2e/game.sh
source "${E2E_LIB}/game.sh"
# shellcheck source=tests/e2e/window_manager.sh
source "${E2E_LIB}/window_manager.sh"
# shellcheck source=tests/e2e/input.sh
source "${E2E_LIB}/input.sh"
# shellcheck source=tests/e2e/screen.sh
source "${E2E_LIB}/screen.sh"
# shellcheck source=tests/e2e/fight.sh
source "${E2E_LIB}/fight.sh"
# shellcheck source=tests/e2e/terminal.sh
source "${E2E_LIB}/terminal.sh"

e2e_setup "$1"
