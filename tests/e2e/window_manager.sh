# shellcheck shell=bash
# Window managers on the test's display, and the frame one puts round the game's window.
# Sourced by lib.sh.

WM_PID= # the window manager that start_window_manager started last

# wm_ready: a window manager runs on this display (it has named its check window).
wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# windows_on_display: the named windows on the test's display, bottom to top, each with its
# geometry: the window manager's list when one runs, otherwise the screen's own windows.
windows_on_display() {
  local stacking id
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr -d ,)
  if [[ -z "${stacking}" ]]; then
    xwininfo -root -children 2>/dev/null | grep -E '^ +0x[0-9a-f]+ "'
    return
  fi
  for id in ${stacking}; do
    echo "${id} \"$(xdotool getwindowname "${id}" 2>/dev/null || true)\"" \
      "$(xwininfo -id "${id}" 2>/dev/null | sed -n 's/^ *-geometry //p')"
  done
  echo "the active one: $(active_window)"
}

# active_window: the id of the window the window manager says is active, "0x..."; nothing where
# none says so.
active_window() {
  xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'
}

# start_window_manager COMMAND...: a real window manager on the test's display, its log in WORK,
# ended with the test, and all it started; returns once it runs. Its home is the test's own:
# fluxbox writes its first configuration there, and two tests starting it at once in one home
# would read each other's half-written files.
start_window_manager() {
  local home="${SCRATCH}/$1-home"
  mkdir -p "${home}"
  # fluxbox's style sets a wallpaper with whichever setter it finds, ImageMagick's display here,
  # which fails on this server; fbsetbg then puts a message window over the middle of the
  # screen, where the game's buttons are, and above the game's window whenever fluxbox has not
  # given the game the focus yet.
  if [[ "$1" == fluxbox ]]; then
    mkdir -p "${home}/.fluxbox"
    echo "background: none" >"${home}/.fluxbox/overlay"
  fi
  # In a process group of its own, which the test's end ends with whatever it started.
  HOME="${home}" XDG_CONFIG_HOME="${home}/.config" XDG_CACHE_HOME="${home}/.cache" \
    setsid "$@" >"${WORK}/$1.log" 2>&1 &
  WM_PID=$!
  keep_pid "${WM_PID}"
  at_exit stop_group "${WM_PID}"
  show_on_failure "$1 log" "${WORK}/$1.log"
  wait_for "$1 running" wm_ready
}

# frame_extent LEFT|RIGHT|TOP|BOTTOM: the frame a window manager put around the game's window;
# fails while there is none.
frame_extent() {
  local -a extents
  read -r -a extents <<<"$(xprop -id "${WIN}" _NET_FRAME_EXTENTS 2>/dev/null \
    | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')"
  [[ ${#extents[@]} == 4 ]] || return 1
  case $1 in
    LEFT) echo "${extents[0]}" ;;
    RIGHT) echo "${extents[1]}" ;;
    TOP) echo "${extents[2]}" ;;
    BOTTOM) echo "${extents[3]}" ;;
  esac
}

framed() {
  frame_extent TOP >/dev/null
}

# absolute X|Y: where the game's window itself (inside any frame) is on the screen.
absolute() {
  xwininfo -id "${WIN}" | sed -n "s/.*Absolute upper-left $1: *//p"
}
