#!/usr/bin/env bash
# The reader of weston's log of the protocol (scripts/weston-lib.sh) against lines as each
# libwayland writes them: 1.21 (Debian 12: "[%7u.%03u]" stamps, INTERFACE@ID), 1.23 (Debian 13:
# INTERFACE#ID) and 1.26 (testing: "[HH:MM:SS.UUUUUU]" stamps); across the old stamp's wrap at
# 2^32 microseconds and the new one's at midnight; among weston's own log lines. And the reader of
# weston's scene graph, on views as weston 10, 14 and 16 write them. With each awk there
# (Debian's default is mawk).
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"
# shellcheck source=../../scripts/weston-lib.sh
source "${ROOT}/scripts/weston-lib.sh"

LOG= # the log of the case at hand

# log LINE...: the case's log is those lines, after three lines of weston's own and before one.
log() {
  {
    printf '%s\n' 'Date: 2026-12-26 UTC' '[23:59:58.120] weston 16.0.0' \
      '               Bug reports to: https://gitlab.freedesktop.org/wayland/weston/issues/'
    printf '%s\n' "$@"
    printf '%s\n' '[00:00:01.500] the socket is named after xdg_wm_base@7.ping(1)'
  } >"${LOG}"
}

# expect LABEL EXPECTED COMMAND...: COMMAND prints EXPECTED.
expect() {
  local label=$1 expected=$2 got
  shift 2
  got=$("$@") || fail "${label}: $* failed"
  [[ "${got}" == "${expected}" ]] \
    || fail "${label}: $1 gave"$'\n'"${got}"$'\n'"instead of"$'\n'"${expected}"
}

# each_case CHECK: reads cases, each a label, the lines of a log, and what is expected of it on
# lines that begin "= ", up to an empty line (a line that ends in a backslash goes on on the
# next); runs CHECK LABEL EXPECTED with the case's log made.
each_case() {
  local line more label='' expected='' lines=()
  while IFS= read -r line || [[ -n "${label}" ]]; do
    while [[ "${line}" == *\\ ]] && IFS= read -r more; do
      line="${line%\\}${more}"
    done
    if [[ -z "${line}" ]]; then
      log "${lines[@]}"
      "$1" "${label}" "${expected%$'\n'}"
      label='' expected='' lines=()
    elif [[ -z "${label}" ]]; then
      label=${line}
    elif [[ "${line}" == "= "* ]]; then
      expected+="${line#= }"$'\n'
    else
      lines+=("${line}")
    fi
  done
}

# delays LABEL EXPECTED: weston_ping_delays of the whole log.
delays() {
  expect "$1" "$2" weston_ping_delays "${LOG}" 0
}

# pings: each form's ping and pong, and how long weston waited for the pong.
pings() {
  each_case delays <<'CASES'
libwayland 1.21
[1599750.949]  -> xdg_wm_base@7.ping(4)
[1599751.237] xdg_wm_base@7.pong(4)
= 4 0.288

libwayland 1.23
[1619259.242]  -> xdg_wm_base#7.ping(4)
[1619259.528] xdg_wm_base#7.pong(4)
= 4 0.286

libwayland 1.26
[08:40:37.636911]  -> xdg_wm_base#7.ping(6)
[08:40:37.637060] xdg_wm_base#7.pong(6)
= 6 0.149

1.21's stamp at its wrap
[4294967.000]  -> xdg_wm_base@7.ping(9)
[   2.704] xdg_wm_base@7.pong(9)
= 9 3.000

1.23's stamp at its wrap
[4294966.296]  -> xdg_wm_base#7.ping(9)
[   0.250] xdg_wm_base#7.pong(9)
= 9 1.250

1.26's stamp at midnight
[23:59:59.998500]  -> xdg_wm_base#7.ping(9)
[00:00:00.001500] xdg_wm_base#7.pong(9)
= 9 3.000

a ping unanswered
[08:40:37.636911]  -> xdg_wm_base#7.ping(6)
= 6 none

a pong of another serial, and pongs again
[1599750.949]  -> xdg_wm_base@7.ping(4)
[1599750.950]  -> xdg_wm_base@7.ping(5)
[1599751.237] xdg_wm_base@7.pong(3)
[1599751.300] xdg_wm_base@7.pong(5)
[1599751.400] xdg_wm_base@7.pong(5)
= 4 none
= 5 0.350
CASES
}

# range: the pings of lines FROM+1 to TO, each answered on whatever line after.
range() {
  log '[1000.000]  -> xdg_wm_base@7.ping(1)' '[1000.500] xdg_wm_base@7.pong(1)' \
    '[2000.000]  -> xdg_wm_base@7.ping(2)' '[2000.000]  -> wl_callback@30.done(77)' \
    '[2001.000]  -> xdg_wm_base@7.ping(3)' '[2010.250] xdg_wm_base@7.pong(3)' \
    '[2020.000] xdg_wm_base@7.pong(2)'
  # Lines 1 to 3 are weston's own.
  expect "pings after line 5" $'2 20.000\n3 9.250' weston_ping_delays "${LOG}" 5
  expect "pings on lines 6 and 7" '2 20.000' weston_ping_delays "${LOG}" 5 7
  expect "pings on lines 4 to 7" $'1 0.500\n2 20.000' weston_ping_delays "${LOG}" 3 7
}

# read_as_one LABEL EXPECTED: wayland_messages of the whole log; its first message, on line 4, is
# the one set_cursor received, and an offer is sent.
read_as_one() {
  expect "$1" "$2" wayland_messages "${LOG}"
  wayland_requested "${LOG}" 3 wl_pointer set_cursor \
    || fail "$1: no set_cursor after line 3, where there is one"
  ! wayland_requested "${LOG}" 4 wl_pointer set_cursor \
    || fail "$1: a set_cursor after line 4, where there is none"
  ! wayland_requested "${LOG}" 0 wl_data_offer offer \
    || fail "$1: an event sent taken for a request received"
}

# messages: each form's messages read as one: the direction, the objects' names (but in strings)
# and the stamps; a client's queue's name, a discarded message and weston's own lines left out;
# the stamps counted on past each wrap.
messages() {
  each_case read_as_one <<'CASES'
libwayland 1.21
[1599750.949] wl_pointer@15.set_cursor(5, wl_surface@25, 3, 1)
[1599751.000]  -> wl_data_offer@40.offer("text/x#1 plain#2")
[1599751.100] {Default Queue}  -> wl_surface@3.commit()
[1599751.200] discarded  -> wl_callback@31.done(12)
= 4 1599750.949 <- wl_pointer@15.set_cursor(5, wl_surface@25, 3, 1)
= 5 1599751.000 -> wl_data_offer@40.offer("text/x#1 plain#2")
= 6 1599751.100 -> wl_surface@3.commit()

libwayland 1.23
[   3.616] wl_pointer#15.set_cursor(5, wl_surface#25, 3, 1)
[   3.700]  -> wl_data_offer#40.offer("text/x#1 plain#2")
[   3.800] {Default Queue}  -> wl_surface#3.commit()
[   3.900] discarded  -> wl_callback#31.done(12)
= 4 3.616 <- wl_pointer@15.set_cursor(5, wl_surface@25, 3, 1)
= 5 3.700 -> wl_data_offer@40.offer("text/x#1 plain#2")
= 6 3.800 -> wl_surface@3.commit()

libwayland 1.26
[08:40:35.604057] wl_pointer#15.set_cursor(5, wl_surface#25, 3, 1)
[08:40:35.700000]  -> wl_data_offer#40.offer("text/x#1 plain#2")
[08:40:35.800001] {Default Queue}  -> wl_surface#3.commit()
[08:40:35.900000] discarded  -> wl_callback#31.done(12)
= 4 31235604.057 <- wl_pointer@15.set_cursor(5, wl_surface@25, 3, 1)
= 5 31235700.000 -> wl_data_offer@40.offer("text/x#1 plain#2")
= 6 31235800.001 -> wl_surface@3.commit()

1.21's stamps past two wraps
[4294967.000] wl_pointer@15.set_cursor(5, wl_surface@25, 3, 1)
[   2.704]  -> wl_data_offer@40.offer("text/plain")
[4294967.000] wl_surface@3.commit()
[   2.000] wl_surface@3.commit()
= 4 4294967.000 <- wl_pointer@15.set_cursor(5, wl_surface@25, 3, 1)
= 5 4294970.000 -> wl_data_offer@40.offer("text/plain")
= 6 8589934.296 <- wl_surface@3.commit()
= 7 8589936.592 <- wl_surface@3.commit()

1.26's stamps past midnight
[23:59:59.998500] wl_pointer#15.set_cursor(5, wl_surface#25, 3, 1)
[00:00:00.001500]  -> wl_data_offer#40.offer("text/plain")
[00:00:00.001400] wl_surface#3.commit()
= 4 86399998.500 <- wl_pointer@15.set_cursor(5, wl_surface@25, 3, 1)
= 5 86400001.500 -> wl_data_offer@40.offer("text/plain")
= 6 86400001.400 <- wl_surface@3.commit()
CASES
}

# views LABEL EXPECTED: scene_graph_views of the case's scene graph (its log's lines, each two
# spaces that begin a line a tab, as weston indents), and the game's view (PID 30) as
# weston_game_view gives it last.
views() {
  sed -E ':a; s/^(\t*)  /\1\t/; ta' "${LOG}" | sed '1,3d; $d' >"${SCRATCH}/scene"
  expect "$1" "$2" views_and_game_view
}

views_and_game_view() {
  scene_graph_views <"${SCRATCH}/scene"
  weston_game_view socket 30
}

# weston_scene_graph SOCKET: the case's scene graph, as weston-debug would print it.
weston_scene_graph() {
  cat "${SCRATCH}/scene"
}

# scenes: each weston's scene graph read as one: its views' PIDs, roles, positions and labels.
scenes() {
  each_case views <<'CASES'
weston 10
Output 0 (screen0):
  position: (0, 0) -> (1400, 800)
Layer 3 (pos 0x80000000):
  View 0 (role (null), PID 23, surface ID 17, panel for output screen0, 0x55d841913f00):
    position: (0, 0) -> (1400, 32)
    [fully opaque]
Layer 5 (pos 0x50000000):
  View 0 (role xdg_toplevel, PID 30, surface ID 24, top-level window 'Combat Quorvel' of \
combat-quorvel, 0x55d841907800):
    position: (183, 78) -> (1383, 678)
    [fully opaque]
  View 1 (role wl_subsurface, PID 30, surface ID 39, sub-surface, 0x55d841a9d660):
    position: (183, 54) -> (1383, 78)
  View 2 (role wl_subsurface, PID 30, surface ID 35, sub-surface, 0x55d84190d900):
    position: (-5, -24) -> (1407, 702)
= 23 (null) 0 0 1400 32 panel for output screen0
= 30 xdg_toplevel 183 78 1383 678 top-level window 'Combat Quorvel' of combat-quorvel
= 30 wl_subsurface 183 54 1383 78 sub-surface
= 30 wl_subsurface -5 -24 1407 702 sub-surface
= top-level window 'Combat Quorvel' of combat-quorvel
= 183 78 1383 678

weston 14
Layer 5 (pos 0x50000000):
  View 0 (role xdg_toplevel, PID 30, surface ID 29, top-level window 'Combat Quorvel' of \
combat-quorvel, 0x555e7533c760):
    position: (183, 78) -> (1383, 678)
    [fully opaque]
  View 1 (role wl_subsurface, PID 30, surface ID 39, sub-surface, 0x555e7533a300):
  [view is under parent view layer]
    position: (183, 54) -> (1383, 78)
= 30 xdg_toplevel 183 78 1383 678 top-level window 'Combat Quorvel' of combat-quorvel
= 30 wl_subsurface 183 54 1383 78 sub-surface
= top-level window 'Combat Quorvel' of combat-quorvel
= 183 78 1383 678

weston 16
Layer 4 (pos 0x80000000):
  View 2-1-1 (role none, PID 23, 'panel for output screen0'):
    position: (0, 0) -> (1400, 32)
Layer 5 (pos 0x50000000):
  View 3-2-1 (role xdg_toplevel, PID 30, 'top-level window 'Combat Quorvel' of combat-quorvel'):
    position: (183, 78) -> (1383, 678)
    [fully opaque]
    paint nodes:
      paint node 0:3-2-1:
        output: 0 (screen0) (primary)
  View 3-4-1 (role wl_subsurface, PID 30, 'sub-surface'):
  [view is under parent view layer]
    position: (183, 54) -> (1383, 78)
= 23 none 0 0 1400 32 panel for output screen0
= 30 xdg_toplevel 183 78 1383 678 top-level window 'Combat Quorvel' of combat-quorvel
= 30 wl_subsurface 183 54 1383 78 sub-surface
= top-level window 'Combat Quorvel' of combat-quorvel
= 183 78 1383 678

another program's window of that title
Layer 5 (pos 0x50000000):
  View 3-2-1 (role xdg_toplevel, PID 31, 'top-level window 'Combat Quorvel' of combat-quorvel'):
    position: (183, 78) -> (1383, 678)
= 31 xdg_toplevel 183 78 1383 678 top-level window 'Combat Quorvel' of combat-quorvel
CASES
}

main() {
  make_scratch
  LOG="${SCRATCH}/weston.log"
  # With each of Debian's awks there is, as the one on PATH.
  local awk ran=0
  for awk in mawk gawk; do
    command -v "${awk}" >/dev/null || continue
    mkdir -p "${SCRATCH}/${awk}"
    ln -s "$(command -v "${awk}")" "${SCRATCH}/${awk}/awk"
    PATH="${SCRATCH}/${awk}:${PATH}"
    pings
    range
    messages
    scenes
    PATH=${PATH#"${SCRATCH}/${awk}:"}
    echo "${awk}: ok"
    ran=$((ran + 1))
  done
  [[ "${ran}" -gt 0 ]] || fail "neither mawk nor gawk is installed"
  echo "weston's log reader: ok"
}

main "$@"
