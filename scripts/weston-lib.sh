# What weston says of the game, read the one way for the tests and the bench: where its scene
# graph shows the game's window, and how long the game took to answer each of weston's pings, from
# weston's log of the protocol (WAYLAND_DEBUG=server).
# Usage: source scripts/weston-lib.sh
# shellcheck shell=bash

# weston_launch SOCKET LOG WIDTH HEIGHT [OPTION...]: a weston in the background, on the X server
# of DISPLAY by its X11 backend, reading no configuration, never idle, and with what its clients
# say to it (WAYLAND_DEBUG=server) in LOG; $! is its pid.
weston_launch() {
  local socket=$1 log=$2 width=$3 height=$4
  shift 4
  WAYLAND_DEBUG=server weston --backend=x11-backend.so --no-config --socket="${socket}" --debug \
    --width="${width}" --height="${height}" --idle-time=0 "$@" >"${log}" 2>&1 &
}

# weston_scene_graph SOCKET: what the weston on that socket shows, surface by surface.
weston_scene_graph() {
  WAYLAND_DISPLAY=$1 timeout 20 weston-debug scene-graph 2>/dev/null
}

# weston_game_view SOCKET PID: the line that names that process's toplevel "Combat Quorvel" in
# the scene graph, then its position on weston's output, "LEFT TOP RIGHT BOTTOM".
weston_game_view() {
  weston_scene_graph "$1" | awk -v pid="$2" '
    found && /position:/ {
      sub(/.*position: /, ""); gsub(/->|[^0-9-]+/, " "); sub(/^ /, ""); print; exit
    }
    index($0, "role xdg_toplevel, PID " pid ",") && /window .Combat Quorvel./ {
      print; found = 1
    }'
}

# weston_ping_delays LOG FROM [TO]: each ping weston sent on lines FROM+1 to TO of its log (to
# its end without TO), one a line: "SERIAL MS", how long until the pong of that serial came, or
# "SERIAL none". The log stamps milliseconds, "[%7u.%03u]", of microseconds that wrap at 2^32.
weston_ping_delays() {
  awk -v from="$2" -v to="${3:-0}" '
    function serial(line) {
      sub(/^[^(]*\(/, "", line)
      sub(/\).*/, "", line)
      return line
    }
    function stamp(line) {
      sub(/^\[ */, "", line)
      sub(/\].*/, "", line)
      return line + 0
    }
    NR <= from { next }
    (to == 0 || NR <= to) && /^\[[0-9. ]+\] +-> xdg_wm_base@[0-9]+\.ping\(/ {
      s = serial($0)
      sent[s] = stamp($0)
      order[++n] = s
    }
    /^\[[0-9. ]+\] xdg_wm_base@[0-9]+\.pong\(/ {
      s = serial($0)
      if ((s in sent) && !(s in answered)) answered[s] = stamp($0)
    }
    END {
      for (i = 1; i <= n; i++) {
        s = order[i]
        if (!(s in answered)) {
          print s, "none"
          continue
        }
        delay = answered[s] - sent[s]
        if (delay < 0) delay += 4294967.296
        printf "%s %.3f\n", s, delay
      }
    }' "$1"
}
