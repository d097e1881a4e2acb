# What weston says of the game, read the one way for the tests and the bench: where its scene
# graph shows the game's window, and how long the game took to answer each of weston's pings, from
# weston's log of the protocol (WAYLAND_DEBUG=server). That log is libwayland's, whose form has
# changed twice (wayland_messages reads every form); weston's own "proto" debug scope, the other
# source, has changed too (weston 14 adds the client's PID) and stamps whole milliseconds only,
# too coarse for pings answered well within one.
# Usage: source scripts/weston-lib.sh
# shellcheck shell=bash

# weston_launch SOCKET LOG WIDTH HEIGHT [OPTION...]: a weston in the background, on the X server
# of DISPLAY by its X11 backend, reading no configuration, never idle, and with what its clients
# say to it (WAYLAND_DEBUG=server) in LOG; $! is its pid, and the id of the process group of its
# own where it runs with the clients it starts: stop_group (scripts/lib.sh) ends them all.
weston_launch() {
  local socket=$1 log=$2 width=$3 height=$4
  shift 4
  WAYLAND_DEBUG=server setsid weston --backend=x11-backend.so --no-config --socket="${socket}" \
    --debug --width="${width}" --height="${height}" --idle-time=0 "$@" >"${log}" 2>&1 &
}

# weston_scene_graph SOCKET: what the weston on that socket shows, surface by surface.
weston_scene_graph() {
  WAYLAND_DISPLAY=$1 timeout 20 weston-debug scene-graph 2>/dev/null
}

# scene_graph_views: each view of a scene graph of weston's (on standard input), one a line, in
# one form across weston's versions: "PID ROLE LEFT TOP RIGHT BOTTOM LABEL", its position on
# weston's output and weston's description of its surface ("top-level window 'TITLE' of APP_ID",
# "sub-surface"). weston 10 and 14 write a view "View N (role ROLE, PID P, surface ID S, LABEL,
# 0xADDRESS):", weston 16 "View A-B-C (role ROLE, PID P, 'LABEL'):"; 14 on may put a line
# ("[view is under parent view layer]") between a view and its position.
scene_graph_views() {
  awk '
    function flush() {
      if (view && position != "") print pid, role, position, label
      view = 0
    }
    /^[ \t]*View [0-9-]+ \(role / {
      flush()
      line = $0
      sub(/^[ \t]*View [0-9-]+ \(role /, "", line)
      role = line
      sub(/, PID .*/, "", role)
      pid = line
      sub(/^.*, PID /, "", pid)
      sub(/[^0-9].*/, "", pid)
      label = line
      sub(/^.*, PID [0-9]+, /, "", label)
      if (substr(label, 1, 1) == "\047") {
        label = substr(label, 2)
        sub(/\047\):$/, "", label)
      } else {
        sub(/^surface ID [0-9]+, /, "", label)
        sub(/, 0x[0-9a-fA-F]+\):$/, "", label)
      }
      view = 1
      position = ""
      next
    }
    view && position == "" && /^[ \t]*position: / {
      line = $0
      while (match(line, /-?[0-9]+/)) {
        position = position (position == "" ? "" : " ") substr(line, RSTART, RLENGTH)
        line = substr(line, RSTART + RLENGTH)
      }
    }
    END { flush() }'
}

# weston_views SOCKET: scene_graph_views of the weston on that socket.
weston_views() {
  weston_scene_graph "$1" | scene_graph_views
}

# weston_game_view SOCKET PID: how weston names that process's toplevel "Combat Quorvel"
# ("top-level window 'Combat Quorvel' of APP_ID"), then its position on weston's output, "LEFT
# TOP RIGHT BOTTOM".
weston_game_view() {
  weston_views "$1" | awk -v pid="$2" '
    $1 == pid && $2 == "xdg_toplevel" && index($0, "window \047Combat Quorvel\047") {
      position = $3 " " $4 " " $5 " " $6
      for (i = 1; i <= 6; i++) sub(/^[^ ]+ /, "")
      print
      print position
      exit
    }'
}

# wayland_messages LOG [FROM [TO]]: the messages that libwayland's log of the protocol
# (WAYLAND_DEBUG) holds on lines FROM+1 to TO of LOG (from its start, to its end without them),
# one a line and in one form, whichever libwayland wrote them: "LINE MS DIRECTION
# INTERFACE@ID.MESSAGE(ARGUMENTS)". LINE is the log's line; DIRECTION "->" for a message the
# program that logged sent, "<-" for one it received; objects are named INTERFACE@ID, in the
# arguments too (but inside their strings). MS is the message's stamp in milliseconds, three
# decimals, counted on past each wrap of the stamp since the first message read: libwayland 1.25
# and older stamp "[%7u.%03u]", milliseconds of a clock of microseconds that wraps at 2^32 (71
# minutes); 1.26 the wall clock, "[HH:MM:SS.UUUUUU]", which wraps at midnight. 1.23 on name
# objects INTERFACE#ID, where 1.22 and older wrote INTERFACE@ID, and may put a queue's name,
# "{NAME}", before a client's message. Other lines (the program's own log), and the messages
# libwayland discarded undelivered, are left out. The lines and the forms have been read from
# libwayland 1.21, 1.23 and 1.26 under weston 10, 14 and 16.
wayland_messages() {
  awk -v from="${2:-0}" -v to="${3:-0}" '
    # objects(TEXT): INTERFACE#ID written INTERFACE@ID, outside strings.
    function objects(text, parts, n, i, out) {
      n = split(text, parts, "\"")
      out = ""
      for (i = 1; i <= n; i++) {
        if (i % 2 == 1) {
          while (match(parts[i], /[A-Za-z_][A-Za-z0-9_]*#[0-9]/)) {
            out = out substr(parts[i], 1, RSTART + RLENGTH - 3) "@"
            parts[i] = substr(parts[i], RSTART + RLENGTH - 1)
          }
        }
        out = out parts[i] (i < n ? "\"" : "")
      }
      return out
    }
    NR <= from { next }
    to > 0 && NR > to { exit }
    !/^\[[ 0-9:.]+\] / { next }
    {
      stamp = substr($0, 2, index($0, "]") - 2)
      rest = substr($0, index($0, "]") + 2)
      gsub(/ /, "", stamp)
      if (stamp ~ /^[0-9]+\.[0-9]+$/) {
        ms = stamp + 0
        period = 4294967.296
      } else if (stamp ~ /^[0-9]+:[0-9]+:[0-9]+\.[0-9]+$/) {
        split(stamp, t, ":")
        ms = ((t[1] * 60 + t[2]) * 60 + t[3]) * 1000
        period = 86400000
      } else {
        next
      }
      sub(/^\{[^}]*\} /, "", rest)
      if (rest ~ /^discarded /) next
      direction = "<-"
      if (sub(/^ *-> /, "", rest)) direction = "->"
      if (rest !~ /^[A-Za-z_][A-Za-z0-9_]*[@#][0-9]+\.[A-Za-z_][A-Za-z0-9_]*\(/) next
      if (seen && ms + offset < last - period / 2) offset += period
      seen = 1
      last = ms + offset
      printf "%d %.3f %s %s\n", NR, last, direction, objects(rest)
    }' "$1"
}

# weston_ping_delays LOG FROM [TO]: each ping weston sent on lines FROM+1 to TO of its log (to
# its end without TO), one a line: "SERIAL MS", how long until the pong of that serial came
# (later on in the log, past TO too), or "SERIAL none".
weston_ping_delays() {
  wayland_messages "$1" "$2" | awk -v to="${3:-0}" '
    function serial(message) {
      sub(/^[^(]*\(/, "", message)
      sub(/\).*/, "", message)
      return message
    }
    (to == 0 || $1 <= to) && $3 == "->" && $4 ~ /^xdg_wm_base@[0-9]+\.ping\(/ {
      s = serial($4)
      sent[s] = $2
      order[++n] = s
    }
    $3 == "<-" && $4 ~ /^xdg_wm_base@[0-9]+\.pong\(/ {
      s = serial($4)
      if ((s in sent) && !(s in answered)) answered[s] = $2
    }
    END {
      for (i = 1; i <= n; i++) {
        s = order[i]
        if (s in answered) printf "%s %.3f\n", s, answered[s] - sent[s]
        else print s, "none"
      }
    }'
}

# wayland_requested LOG FROM INTERFACE MESSAGE: the program that logged LOG received that request
# of an object of that interface on a line past FROM.
wayland_requested() {
  wayland_messages "$1" "$2" | awk -v want="$3@" -v message=".$4(" '
    $3 == "<-" && index($4, want) == 1 && index($4, message) { found = 1; exit }
    END { exit !found }'
}
