#!/usr/bin/env bash
# Whole runs of TAVIR.COM under DOSBox, each compared with the same run on
# the simulated PC. Before a run the batch file sets the video mode and the
# break flag and types the keys into the BIOS keyboard buffer; after it, it
# saves the exit code, the screen, the mode, the break flag and the keys
# still waiting into files, which this script compares with sim_run's.
# Usage: dos_runs.sh DOS_BUILD_DIR SIM_RUN
set -uo pipefail

dos=$(cd "$1" && pwd)
sim_run=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
[ -n "${KEEP_DOS_RUNS:-}" ] && echo "runs kept in $work"
trap '[ -n "${KEEP_DOS_RUNS:-}" ] || rm -rf "$work"' EXIT
failures=0

# DOSBox takes the local time of the host as the DOS time; in UTC the
# calendar seconds the program counts are those of the date given.
export TZ=UTC

# ELSAVE.BAT FILE writes the ERRORLEVEL that the last program left, exactly:
# IF ERRORLEVEL n holds for every level from n up, so it tries 255 first.
write_elsave() {
  {
    for i in $(seq 255 -1 1); do printf 'IF ERRORLEVEL %d GOTO L%d\r\n' "$i" "$i"; done
    printf 'ECHO 0> %%1\r\nGOTO END\r\n'
    for i in $(seq 255 -1 1); do printf ':L%d\r\nECHO %d> %%1\r\nGOTO END\r\n' "$i" "$i"; done
    printf ':END\r\n'
  } > "$1"
}

fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# run NAME DATE MODE BREAK FILE KEYS WORD...
#   DATE  the day of the run (YYYY-MM-DD), at 12:00:00
#   MODE  the video mode before the run; BREAK on or off before the run
#   FILE  yes: TAVIR.DAT beside the program; no: no message file
#   KEYS  the keys typed before the run, as the key stuffer names them
run() {
  local name=$1 date=$2 mode=$3 break=$4 file=$5 keys=$6
  shift 6
  local dir="$work/$name" key_count
  key_count=$(wc -w <<< "$keys")
  mkdir -p "$dir/c" "$dir/home"
  cp "$dos"/TAVIR.COM "$dos"/STUFF.COM "$dos"/SCRDUMP.COM "$dos"/SETMODE.COM "$dos"/BRK.COM "$dir/c/"
  [ "$file" = yes ] && cp "$dos/TAVIR.DAT" "$dir/c/"
  write_elsave "$dir/c/ELSAVE.BAT"
  local stuff="STUFF $keys"
  [ "$key_count" -eq 0 ] && stuff="REM no keys"
  # CLS first: in DOSBox it sets mode 3 itself.
  printf '%s\r\n' "@echo off" "CLS" "BRK ${break^^} > NUL" "SETMODE $mode > NUL" \
    "$stuff" "CALL ELSAVE.BAT STUFFED.TXT" \
    "TAVIR $*" "CALL ELSAVE.BAT RC.TXT" \
    "SCRDUMP SCREEN.TXT ATTR.TXT" "SETMODE > MODE.TXT" "BRK > BRK.TXT" "STUFF > KEYS.TXT" "exit" > "$dir/c/RUN.BAT"

  local started ended
  started=$(date +%s%N)
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$dir/home" \
    timeout -s KILL 60 faketime "$date 12:00:00" \
    dosbox -conf "$here/dosbox.conf" -c "mount c $dir/c" -c "c:" -c "RUN.BAT" > "$dir/dosbox.log" 2>&1
  ended=$(date +%s%N)
  elapsed_ms=$(((ended - started) / 1000000))

  local c="$dir/c"
  if [ ! -f "$c/KEYS.TXT" ]; then
    fail "$name: the run did not finish (${elapsed_ms} ms)"
    return
  fi
  if [ "$(tr -d '\r' < "$c/STUFFED.TXT")" != "$key_count" ]; then
    fail "$name: the keyboard buffer took $(tr -d '\r' < "$c/STUFFED.TXT") of $key_count keys"
    return
  fi
  {
    echo "exit $(tr -d '\r' < "$c/RC.TXT")"
    echo "mode $(awk '{ print $2 }' "$c/MODE.TXT")"
    tr -d '\r' < "$c/BRK.TXT"
    tr -d '\r' < "$c/KEYS.TXT"
  } > "$dir/dos-info.txt"

  # The start-up seed is the low half of the calendar seconds, which DOS
  # counts from DOSBox's start: a second or two after the time given.
  local base seconds options=(--date "$date" --mode "$mode" --break "$break" --keys "$keys")
  [ "$file" = yes ] && options+=(--file "$dos/TAVIR.DAT")
  base=$(date -u -d "$date 12:00:00" +%s)
  for seconds in $((base)) $((base + 1)) $((base + 2)) $((base + 3)) $((base - 1)); do
    "$sim_run" "${options[@]}" --seconds "$seconds" --screen "$dir/sim-screen.txt" \
      --attributes "$dir/sim-attr.txt" --info "$dir/sim-info.txt" -- "$@" || { fail "$name: sim_run failed"; return; }
    if cmp -s "$dir/sim-screen.txt" "$c/SCREEN.TXT" && cmp -s "$dir/sim-attr.txt" "$c/ATTR.TXT" &&
       cmp -s "$dir/sim-info.txt" "$dir/dos-info.txt"; then
      echo "ok: $name (${elapsed_ms} ms)"
      return 0
    fi
  done
  fail "$name: DOS and the simulated PC differ (the sim with seconds $base shown)"
  "$sim_run" "${options[@]}" --seconds "$base" --screen "$dir/sim-screen.txt" \
    --attributes "$dir/sim-attr.txt" --info "$dir/sim-info.txt" -- "$@"
  diff -u --label sim "$dir/sim-screen.txt" --label DOS "$c/SCREEN.TXT"
  diff -u --label sim "$dir/sim-attr.txt" --label DOS "$c/ATTR.TXT"
  diff -u --label sim "$dir/sim-info.txt" --label DOS "$dir/dos-info.txt"
  return 1
}

# shows NAME TEXT: the DOS screen of run NAME holds the line TEXT.
shows() {
  grep -qxF -- "$2" "$work/$1/c/SCREEN.TXT" || fail "$1: the screen lacks the line \"$2\""
}

run bad_switch 2000-12-25 3 off yes "" /X && shows bad_switch "Invalid Parameter"
run help_pages 2000-12-25 3 off yes "ENTER"

echo "$failures failed"
[ "$failures" -eq 0 ]
