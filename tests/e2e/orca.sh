# The real screen reader, Orca, for the tests that listen to what it says: sourced after lib.sh
# and screen_reader.sh, in a bus session of the test's own (in_bus_session). Orca runs with its
# settings in a home of its own, speaking through speech-dispatcher's dummy output, and what it
# would have said is read from its debug log's speech lines.
# shellcheck shell=bash

ORCA_LOG=
# The log's speech lines already heard by the test: a case's transcript is what comes after.
HEARD=0

# need_orca: the test is skipped where Orca or the dummy output is missing, or where Orca is not
# the 43 whose words the transcripts hold.
need_orca() {
  command -v orca >/dev/null || skip "orca is not installed"
  command -v speech-dispatcher >/dev/null || skip "speech-dispatcher is not installed"
  compgen -G "/usr/lib*/speech-dispatcher-modules/sd_dummy" >/dev/null \
    || compgen -G "/usr/lib*/*/speech-dispatcher-modules/sd_dummy" >/dev/null \
    || skip "speech-dispatcher's dummy output is not installed"
  local version
  version=$(orca_version)
  [[ "${version}" == 43.* ]] || skip "the transcripts are Orca 43's, not ${version}'s"
}

# orca_version: the installed Orca's version, read from its module or else its package: `orca
# --version` runs a process named orca, which an Orca starting meanwhile, another test's, takes
# for a screen reader already running, and refuses to start.
orca_version() {
  /usr/bin/python3 -c 'from orca import orca_platform; print(orca_platform.version)' 2>/dev/null \
    || dpkg-query -W -f '${Version}\n' orca 2>/dev/null || echo "an unknown version"
}

# orca_settings HOME: Orca's own defaults, without key echo (whose words for the keys the reader's
# commands then speak race with the focus's) and without sounds; its debug log written line by
# line, which the test reads while Orca runs.
orca_settings() {
  mkdir -p "$1/.local/share/orca"
  cat >"$1/.local/share/orca/orca-customizations.py" <<'END'
import orca.debug

if orca.debug.debugFile is not None:
    orca.debug.debugFile.reconfigure(line_buffering=True)
END
  /usr/bin/python3 - "$1/.local/share/orca/user-settings.conf" <<'END'
import json
import sys

from orca import settings

general = {name: getattr(settings, name) for name in settings.userCustomizableSettings}
general.update(enableKeyEcho=False, enableSound=False)
profile = {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}
with open(sys.argv[1], "w") as file:
    json.dump({"general": general, "profiles": {"default": profile}, "pronunciations": {},
               "keybindings": {}}, file)
END
}

# speech_dummy HOME: speech-dispatcher's settings there, its one output the dummy one, whose
# sound goes to libao's null device: a test machine has no sound card, and an output that cannot
# open one is refused.
speech_dummy() {
  mkdir -p "$1/.config/speech-dispatcher"
  printf '%s\n' 'AddModule "dummy" "sd_dummy" ""' 'DefaultModule dummy' \
    'AudioOutputMethod "libao"' >"$1/.config/speech-dispatcher/speechd.conf"
  echo "default_driver=null" >"$1/.libao"
}

# one_orca_at_a_time: Orca runs once for a user, refusing to start beside another of the user's,
# whatever their sessions: the tests that run it (of several builds at once) take turns, and a
# test on a desktop where the user's own Orca runs is skipped.
one_orca_at_a_time() {
  local lock
  exec {lock}>"${TMPDIR:-/tmp}/combat-quorvel-orca-$(id -u).lock"
  flock "${lock}"
  ! pgrep -u "$(id -u)" -x orca >/dev/null || skip "another Orca of this user's runs"
}

# start_orca: speech-dispatcher and Orca, each in a process group the test ends, both with the
# private home; returns once Orca has spoken its first words.
start_orca() {
  one_orca_at_a_time
  local home="${SCRATCH}/orca-home"
  orca_settings "${home}"
  speech_dummy "${home}"
  ORCA_LOG="${SCRATCH}/orca-debug.log"
  show_on_failure "what Orca said" "${SCRATCH}/spoken"
  local -a private=(env HOME="${home}" XDG_CONFIG_HOME="${home}/.config"
    XDG_DATA_HOME="${home}/.local/share" XDG_CACHE_HOME="${home}/.cache")
  # Its own server, which no idle time ends, rather than the one Orca would start and leave.
  "${private[@]}" setsid speech-dispatcher -s -t 0 -C "${home}/.config/speech-dispatcher" \
    >"${SCRATCH}/speech-dispatcher.log" 2>&1 &
  at_exit stop_group "$!"
  "${private[@]}" setsid orca --debug-file="${ORCA_LOG}" >"${SCRATCH}/orca.log" 2>&1 &
  at_exit stop_group "$!"
  show_on_failure "Orca's output" "${SCRATCH}/orca.log"
  describe_on_failure "Orca's last events and words" orca_last_events
  wait_for "Orca speaking" spoken_at_least 1
  HEARD=$(spoken | wc -l)
}

# orca_last_events: the end of what Orca's debug log says it received, did and said: whether it
# was hearing the applications at all, or was held up.
orca_last_events() {
  grep -E '^[0-9:.]* - (EVENT MANAGER|SPEECH OUTPUT|ORCA):' "${ORCA_LOG}" 2>/dev/null | tail -n 25
}

# spoken: what Orca said so far, one utterance a line.
spoken() {
  sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' *\[\?{.*}\]\?$/\1/p" "${ORCA_LOG}" 2>/dev/null \
    | tee "${SCRATCH}/spoken"
}

spoken_at_least() {
  [[ "$(spoken | wc -l)" -ge "$1" ]]
}

# expect_said LABEL LINE...: Orca says these LINEs next, and nothing else meanwhile; they are
# heard then.
expect_said() {
  local label=$1
  shift
  wait_for "Orca saying ${label}" spoken_at_least $((HEARD + $#))
  spoken | tail -n +$((HEARD + 1)) >"${WORK}/said"
  printf '%s\n' "$@" >"${WORK}/expected-said"
  cmp -s "${WORK}/said" "${WORK}/expected-said" \
    || fail "${label}: Orca said otherwise: $(diff "${WORK}/said" "${WORK}/expected-said")"
  HEARD=$((HEARD + $#))
}

# heard_until LINE: Orca has said LINE since what was heard; all up to it is heard then.
heard_until() {
  local at
  at=$(spoken | tail -n +$((HEARD + 1)) | grep -n -m 1 -xF -- "$1" | cut -d: -f1)
  [[ -n "${at}" ]] || return 1
  HEARD=$((HEARD + at))
}

# key_events: how many keys Orca has heard from the applications.
key_events() {
  grep -c '^KEYBOARD_EVENT:' "${ORCA_LOG}" || true
}

# news_printed TURN: what the panels' notification says at that turn, from the console's stat
# sheets: every enemy's four figures at the first turn, then those that changed since the turn
# before, each enemy found again by its name, and those no longer printed gone.
news_printed() {
  awk -v turn="$1" '
    /^Mage$/ { t++; count[t] = 0 }
    /^Xp: / && t > 0 && previous != "Mage" { name = previous; order[t, ++count[t]] = name }
    /^(Health|Shield|Speed|Tame): / && t > 0 && name != "" {
      bar = tolower(substr($0, 1, index($0, ":") - 1))
      split(substr($0, index($0, " ") + 1), figures, "/")
      said[t, name, bar] = bar " " figures[1] " of " figures[2]
    }
    /^(Escape|Menace): / { name = "" }
    { previous = $0 }
    END {
      split("health shield speed tame", bars, " ")
      for (i = 1; i <= count[turn]; i++) {
        name = order[turn, i]; told = ""
        for (b = 1; b <= 4; b++) {
          now = said[turn, name, bars[b]]
          if (turn > 1 && said[turn - 1, name, bars[b]] == now) continue
          told = told (told == "" ? " " : ", ") now
        }
        if (told != "") news = news (news == "" ? "" : " ") name ":" told "."
        here[name] = 1
      }
      for (i = 1; turn > 1 && i <= count[turn - 1]; i++) {
        name = order[turn - 1, i]
        if (!(name in here)) news = news (news == "" ? "" : " ") name ": gone."
      }
      print "notification " news
    }' "${WORK}/stdout"
}
