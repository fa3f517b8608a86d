#!/usr/bin/env bash
# Plays the real program, whose path is the argument, with the real mouse: from a first launch through the year screen,
# the start-up ad and the clinic into a level, until the toothbrush is in the hand. Needs a display.
set -uo pipefail
folder=$(mktemp -d)
log=$folder/log
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# The window is taller than the game, which sits in its middle: places are those of a screen of 960 by 720.
margin=60
SPDLOG_LEVEL=info SDL_AUDIODRIVER=dummy "$1" --data-dir "$folder/data" --size 960x$((720 + 2 * margin)) 2>"$log" &
game=$!
trap 'kill -KILL $game 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
  echo "$1"
  tail -n 30 "$log"
  exit 1
}

window=$(timeout 60 xdotool search --sync --name '^Molarkit$') || fail "no window opened"

tap() { xdotool mousemove --window "$window" "$1" $(($2 + margin)) mousedown 1 sleep 0.15 mouseup 1 sleep 0.15; }
pick_a_year() { tap 492 380 && sleep 2.5 && tap 312 508; }
close_any_ad() { tap 865 192; }
tap_the_fox() { close_any_ad && tap 880 400; }
take_the_brush() { close_any_ad && tap 862 404; }

# repeat STEP FILE PATTERN: takes the step until the file has a line that matches.
repeat() {
  local deadline=$((SECONDS + 120))
  until grep -qs -- "$3" "$2"; do
    kill -0 $game 2>/dev/null || fail "the game ended during $1"
    ((SECONDS < deadline)) || fail "$1 never led to $3"
    $1
  done
}

repeat pick_a_year "$log" 'PauseApp True'
repeat tap_the_fox "$folder/data/analytics.jsonl" 'x_play_start.*cao'
repeat take_the_brush "$log" 'name:toothbrush'

kill -TERM $game
wait $game || fail "the game ended with status $?"
! grep -q '^critical' "$log" || fail "an exception was logged"
[[ -s $folder/data/com.molarkit.dentist.gd ]] || fail "nothing was saved"
