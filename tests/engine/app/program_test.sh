#!/usr/bin/env bash
# Starts the real program, whose path is the argument, in the ways that can go wrong. Needs a display.
set -uo pipefail
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset SDL_VIDEODRIVER WAYLAND_DISPLAY SPDLOG_LEVEL
failures=0

# check NAME STATUS PATTERN COMMAND...: the command ends with that status, and says one line that matches.
check() {
  local name=$1 expected=$2 pattern=$3 output status
  shift 3
  output=$("$@" --data-dir "$folder/data" 2>&1)
  status=$?
  if [[ $status != "$expected" || $output != *$pattern* || $output == *$'\n'* ]]; then
    echo "$name: ended with $status and said: $output"
    failures=$((failures + 1))
  fi
}

# Sends the signal as soon as the window is there.
signalled() {
  local signal=$1
  shift
  local said=$folder/said status
  SDL_AUDIODRIVER=none env --default-signal "$@" 2>"$said" &
  timeout 60 xdotool search --sync --name '^Molarkit$' >/dev/null 2>&1
  kill "-$signal" $!
  wait $!
  status=$?
  # The boot has warnings of its own, and a signal may come before there is any data to save.
  grep -E 'sound|^error|^critical' "$said" | grep -v 'DataManager IsLoaded: False'
  return $status
}

cp "$program" "$folder/without-assets"

check "version" 0 "Molarkit " "$program" --version
check "unknown option" 2 "--floss" "$program" --floss
for size in 1280 0x720 12x34x56 99999x1; do check "size $size" 2 "--size" "$program" --size $size; done
check "no assets" 1 "catalogue.json" "$folder/without-assets"
check "no display" 1 "cannot open a window" env SDL_VIDEODRIVER=x11 DISPLAY= "$program"
for signal in INT TERM; do check "SIG$signal" 0 "playing without sound" signalled $signal "$program" --size 640x360; done

exit $failures
