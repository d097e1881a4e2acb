# The screen reader's side of the tests on the accessibility bus, sourced after lib.sh: a desktop
# bus session of the test's own, whose accessibility bus starts when asked, and the reader's looks
# at the game (screen_reader.py) compared with what the window and the console show. The test
# defines layout_place: "X Y WIDTH HEIGHT", where the window is on the screen, in a reader's units.
# shellcheck shell=bash

# The menu and a fight's wait last this long while the wake-ups are counted.
readonly SLEEP_SECONDS=3
# The bridge lets go of the reference it leased for the game's registration 16 s after it (a
# timer of whole seconds: up to 17 s): the one wake-up it makes of its own, once. Wake-ups are
# counted once this long has passed since the game was first seen on the bus, registered.
readonly LEASE_SECONDS=18
# When the reader first saw the game on the bus, in seconds of /proc/uptime.
SEEN_ON_BUS=
# The menu's buttons in the layout, in quarter pixels: name, x, y, width, height.
readonly MENU_BUTTONS=("Play 2100 1050 600 300" "Options 2250 1365 300 150"
  "Quit 2250 1605 300 150")
# Debian's python3, whose AT-SPI bindings the tests installed; another Python on PATH has none.
READER=(/usr/bin/python3 "${E2E_DIR}/screen_reader.py")

# reader COMMAND [ARGUMENT]: the screen reader's look at the game (screen_reader.py).
reader() {
  "${READER[@]}" "$1" "${GAME_PID}" "${@:2}"
}

# expect_pressed NAME: a reader's press on the game's button of that name is taken ("done");
# otherwise fails with what the reader answered, or how it failed (its errors are shown).
expect_pressed() {
  local answer status=0
  answer=$(reader press "$1" 2>"${WORK}/reader-stderr") || status=$?
  [[ "${answer}" == "done" ]] && return
  expect_running "at the reader's press on $1"
  local -a told=([3]="the game was not on the bus" [4]="a wait saw too little")
  local how="${answer:+the reader answered ${answer}, }status ${status}"
  fail "the press on $1 was not taken: ${how}${told[status]:+ (${told[status]})}"
}

read_tree() {
  reader tree >"${WORK}/tree" 2>"${WORK}/reader-stderr" || return 1
  [[ -n "${SEEN_ON_BUS}" ]] || SEEN_ON_BUS=$(cut -d' ' -f1 /proc/uptime)
}

# menu_tree_read [FOCUSED]: the tree read now is the menu's (menu_tree).
menu_tree_read() {
  menu_tree "$@" >"${WORK}/expected-tree"
  read_tree && cmp -s "${WORK}/tree" "${WORK}/expected-tree"
}

# menu_tree [FOCUSED]: the menu's tree as a reader sees it with the window where the test's
# layout_place says it is now, FOCUSED the button with the focus. The layout is drawn at the
# largest scale that fits the window, centred.
menu_tree() {
  local x y width height scale left top entry name bx by bw bh focus
  read -r x y width height <<<"$(layout_place)"
  scale=$((width * 100 / 1200))
  [[ "$((height * 100 / 600))" -ge "${scale}" ]] || scale=$((height * 100 / 600))
  # The layout's corner on the screen.
  left=$((x + (width - 1200 * scale / 100) / 2))
  top=$((y + (height - 600 * scale / 100) / 2))
  echo 'application "Combat Quorvel"'
  echo "  frame \"Combat Quorvel\" at ${x},${y} size ${width}x${height}"
  for entry in "${MENU_BUTTONS[@]}"; do
    read -r name bx by bw bh <<<"${entry}"
    focus=
    [[ "${name}" != "${1:-}" ]] || focus=" focused"
    echo "    push button \"${name}\"" \
      "at $((left + bx * scale / 400)),$((top + by * scale / 400))" \
      "size $((bw * scale / 400))x$((bh * scale / 400))${focus}"
  done
}

# expect_menu_tree LABEL [FOCUSED]: the tree becomes the menu's (the game may not be on the bus
# yet, nor its window placed and sized).
expect_menu_tree() {
  wait_for "$1: the menu's tree" menu_tree_read "${@:2}"
}

# heard COUNT: the focus listener has printed COUNT lines.
heard() {
  [[ "$(wc -l <"${WORK}/focus")" -ge "$1" ]]
}

# Tab, Tab, Tab round the end, Shift+Tab: each focused button said, and the tree shows it.
focus_case() {
  reader focus 4 >"${WORK}/focus" 2>"${WORK}/reader-stderr" &
  local listener=$!
  keep_pid "${listener}"
  at_exit stop_process "${listener}"
  wait_for "the focus listener ready" heard 1
  local key
  for key in Tab Tab Tab Tab shift+Tab; do
    press_key "${key}"
  done
  wait "${listener}" || fail "the focus events heard: $(cat "${WORK}/focus")"
  printf '%s\n' listening "Play, push button" "Options, push button" "Quit, push button" \
    "Play, push button" >"${WORK}/expected-focus"
  cmp -s "${WORK}/focus" "${WORK}/expected-focus" \
    || fail "the focus events differ: $(diff "${WORK}/focus" "${WORK}/expected-focus")"
  expect_menu_tree "the menu after the keys" Quit
}

# expect_asleep WHERE: no wake-up in SLEEP_SECONDS, where the game without a bus had none
# (QUIET_WITHOUT_BUS is 1).
expect_asleep() {
  local before after
  before=$(voluntary_switches "${GAME_PID}")
  sleep "${SLEEP_SECONDS}"
  after=$(voluntary_switches "${GAME_PID}")
  expect_running "$1"
  echo "wake-ups in ${SLEEP_SECONDS} s $1: $((after - before))"
  [[ "${QUIET_WITHOUT_BUS}" != 1 || "$((after - before))" == 0 ]] \
    || fail "$((after - before)) wake-ups in ${SLEEP_SECONDS} s $1"
}

# lease_let_go: LEASE_SECONDS have passed since the game was first seen on the bus.
lease_let_go() {
  awk -v now="$(cut -d' ' -f1 /proc/uptime)" -v seen="${SEEN_ON_BUS}" -v s="${LEASE_SECONDS}" \
    'BEGIN { exit !(seen != "" && now - seen > s) }'
}

# panels_told: the panels in the tree, without their places and the focus (which of them has it
# is the reader's test's).
panels_told() {
  grep -E '^ +(panel|level bar) ' "${WORK}/tree" \
    | sed 's/ at [0-9,]* size [0-9x]*//; s/ focused$//'
}

# panels_printed: the enemies of the console's last turn, as their panels should be told.
panels_printed() {
  awk '/^Mage$/ { told = ""; n = 0 } { line[++n] = $0 }
    /^Tame: / { told = told "    panel \"" line[n - 5] "\"\n"
      for (i = 3; i >= 1; i--) told = told bar(line[n - i]); told = told bar($0) }
    function bar(l, name, figures) {
      name = tolower(substr(l, 1, index(l, ":") - 1))
      split(substr(l, index(l, " ") + 1), figures, "/")
      return "      level bar \"" name "\" value " figures[1] " of 0 to " figures[2] "\n" }
    END { printf "%s", told }' "${WORK}/stdout"
}

# expect_panels TURN: the panels told are the enemies the console printed at that turn.
expect_panels() {
  wait_for "the game on the accessibility bus" read_tree
  panels_told >"${WORK}/told-$1"
  cmp -s "${WORK}/told-$1" <(panels_printed) \
    || fail "turn $1: the panels differ from the console:" \
      "$(diff "${WORK}/told-$1" <(panels_printed))"
}

# need_screen_reader: the test is skipped where the bus or the reader cannot run.
need_screen_reader() {
  local tool
  for tool in dbus-run-session dbus-daemon dbus-send; do
    command -v "${tool}" >/dev/null || skip "${tool} is not installed"
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
  [[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]] \
    || skip "at-spi2-core's accessibility bus is not installed"
}

# in_bus_session: runs this test again in a desktop bus session of its own (call it first, on
# the display the test wants), then waits there for the accessibility bus, whose launcher is a
# service of that bus. Its socket goes into a runtime folder of the run's, not into the home
# folder that other tests share.
in_bus_session() {
  if [[ -z "${IN_SESSION:-}" ]]; then
    local runtime
    runtime=$(mktemp -d)
    rm -rf "${SCRATCH}"
    IN_SESSION=1 XDG_RUNTIME_DIR=${runtime} exec bash -c \
      'dbus-run-session -- bash "$1" "$2"; status=$?; rm -rf "$3"; exit "${status}"' \
      session "$0" "${GAME}" "${runtime}"
  fi
  show_on_failure "the tree last read" "${WORK}/tree"
  show_on_failure "the tree expected" "${WORK}/expected-tree"
  show_on_failure "the reader's errors" "${WORK}/reader-stderr"
  wait_for "the accessibility bus" dbus-send --session --dest=org.a11y.Bus --print-reply \
    /org/a11y/bus org.a11y.Bus.GetAddress
}
