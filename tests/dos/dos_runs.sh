#!/usr/bin/env bash
# Whole runs of TAVIR.COM under DOSBox, each compared with the same run on
# the simulated PC. Before a run the batch file sets the video mode and the
# break flag and types the keys into the BIOS keyboard buffer; after it, it
# saves the exit code, the screen, the mode, the break flag and the keys
# still waiting into files, which this script compares with sim_run's.
# Usage: dos_runs.sh DOS_BUILD_DIR SIM_RUN DAMAGED_FILE
set -uo pipefail

dos=$(cd "$1" && pwd)
sim_run=$2
damaged_file=$3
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

# session DIR CONF LIMIT TIME: DOSBox runs DIR/c/RUN.BAT from drive C: (DIR/c)
# with the clock starting at TIME, and is stopped after LIMIT seconds; its
# output goes to DIR/dosbox.log. faketime will not start where one that was
# killed left its shared memory under the same process number: it is tried
# again, under another.
session() {
  local dir=$1 conf=$2 limit=$3 time=$4 try
  for try in 1 2 3; do
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$dir/home" timeout -s KILL "$limit" faketime "$time" \
      dosbox -conf "$conf" -c "mount c $dir/c" -c "c:" -c "RUN.BAT" > "$dir/dosbox.log" 2>&1
    grep -qE '^faketime: (shm|sem)_open' "$dir/dosbox.log" || return 0
  done
}

# run NAME DATE MODE BREAK FILE KEYS WORD...
#   DATE  the day of the run (YYYY-MM-DD), at 12:00:00
#   MODE  the video mode before the run; BREAK on or off before the run
#   FILE  yes: TAVIR.DAT beside the program; no: no message file; or the
#         path of a message file to put there as TAVIR.DAT
#   KEYS  the keys typed before the run, as the key stuffer names them
# Before it, in the manner of machine=hercules:
#   machine=hercules    the run is made on a Hercules card
#   page=P              display page P is active before the run (mode MODE set first)
#   keyboard=standard   the BIOS data area says the keyboard is no enhanced one
#   file_name=NAME      the message file is also found by NAME (from C:)
#   limit=SECONDS       the run is stopped after so long (30 unless told)
run() {
  local name=$1 date=$2 mode=$3 break=$4 file=$5 keys=$6 machine=${machine:-svga_s3} page=${page:-0}
  local keyboard=${keyboard:-enhanced} file_name=${file_name:-} limit=${limit:-30}
  shift 6
  local dir="$work/$name" key_count conf="$here/dosbox.conf" message_file
  key_count=$(wc -w <<< "$keys")
  mkdir -p "$dir/c" "$dir/home"
  cp "$dos"/TAVIR.COM "$dos"/STUFF.COM "$dos"/SCRDUMP.COM "$dos"/SETMODE.COM "$dos"/BRK.COM "$dos"/WATCH.COM \
    "$dos"/DIRTY.COM "$dos"/KEYBOARD.COM "$dir/c/"
  case "$file" in
    yes) message_file="$dos/TAVIR.DAT" ;;
    no) message_file= ;;
    *) message_file=$file ;;
  esac
  [ -n "$message_file" ] && cp "$message_file" "$dir/c/TAVIR.DAT"
  if [ "$machine" != svga_s3 ]; then
    conf="$dir/dosbox.conf"
    sed "s/^machine=.*/machine=$machine/" "$here/dosbox.conf" > "$conf"
  fi
  write_elsave "$dir/c/ELSAVE.BAT"
  # With keys typed, WATCH runs the program and keeps the screen at each of
  # its key reads.
  local stuff="STUFF $keys" program="WATCH TAVIR.COM"
  [ "$key_count" -eq 0 ] && stuff="REM no keys" && program="TAVIR"
  # CLS first: in DOSBox it sets mode 3 itself. DIRTY leaves the memory the
  # program loads into full of AAh.
  printf '%s\r\n' "@echo off" "CLS" "BRK ${break^^} > NUL" "SETMODE $mode $page > NUL" "KEYBOARD $keyboard > NUL" \
    "DIRTY" "$stuff" "CALL ELSAVE.BAT STUFFED.TXT" \
    "$program $*" "CALL ELSAVE.BAT RC.TXT" \
    "SCRDUMP SCREEN.TXT ATTR.TXT" "SETMODE > MODE.TXT" "BRK > BRK.TXT" "STUFF > KEYS.TXT" "exit" > "$dir/c/RUN.BAT"

  local started ended
  started=$(date +%s%N)
  session "$dir" "$conf" "$limit" "$date 12:00:00"
  ended=$(date +%s%N)
  elapsed_ms=$(((ended - started) / 1000000))

  local c="$dir/c"
  if [ ! -f "$c/KEYS.TXT" ]; then
    fail "$name: the run did not finish (${elapsed_ms} ms); DOSBox's last words:"
    tail -n 5 "$dir/dosbox.log"
    return 1
  fi
  if [ "$(tr -d '\r' < "$c/STUFFED.TXT")" != "$key_count" ]; then
    fail "$name: the keyboard buffer took $(tr -d '\r' < "$c/STUFFED.TXT") of $key_count keys"
    return 1
  fi
  {
    echo "exit $(tr -d '\r' < "$c/RC.TXT")"
    echo "mode $(awk '{ print $2 }' "$c/MODE.TXT")"
    echo "page $(tr -d '\r' < "$c/MODE.TXT" | awk '{ print $6 }')"
    tr -d '\r' < "$c/BRK.TXT"
    tr -d '\r' < "$c/KEYS.TXT"
  } > "$dir/dos-info.txt"

  # The start-up seed is the low half of the calendar seconds, which DOS
  # counts from DOSBox's start: the time given, or later by at most as long
  # as the whole run took (a loaded machine starts DOSBox slowly).
  local base seconds options=(--date "$date" --mode "$mode" --page "$page" --machine "$machine" --keyboard "$keyboard"
    --break "$break" --keys "$keys")
  [ -n "$message_file" ] && options+=(--file "$message_file")
  [ -n "$file_name" ] && options+=(--file-name "$file_name")
  base=$(date -u -d "$date 12:00:00" +%s)
  for ((seconds = base; seconds <= base + elapsed_ms / 1000 + 2; seconds++)); do
    "$sim_run" "${options[@]}" --seconds "$seconds" --screen "$dir/sim-screen.txt" \
      --attributes "$dir/sim-attr.txt" --info "$dir/sim-info.txt" --key-reads "$dir/sim-key-reads.txt" -- "$@" ||
      { fail "$name: sim_run failed"; return 1; }
    if cmp -s "$dir/sim-screen.txt" "$c/SCREEN.TXT" && cmp -s "$dir/sim-attr.txt" "$c/ATTR.TXT" &&
       cmp -s "$dir/sim-info.txt" "$dir/dos-info.txt"; then
      sim_options=("${options[@]}")
      run_words=("$@")
      compare_waits "$name" "$seconds" || return 1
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

# compare_waits NAME SECONDS: the screen at each key read under DOS is the
# one the simulated PC shows at the same read, the same run stopped there.
compare_waits() {
  local name=$1 seconds=$2 dir="$work/$1"
  [ "$(wc -w <<< "$keys")" -eq 0 ] && return 0  # run without WATCH
  if [ ! -f "$dir/c/WAITS.TXT" ]; then
    fail "$name: WATCH left no count of key reads"
    return 1
  fi
  local waits reads
  waits=$(awk '{ print $2 }' "$dir/c/WAITS.TXT")
  reads=$(cat "$dir/sim-key-reads.txt")
  if [ "$waits" != "$reads" ]; then
    fail "$name: $waits key reads under DOS, $reads on the simulated PC"
    return 1
  fi
  local n
  for n in $(seq 1 "$waits"); do
    "$sim_run" "${sim_options[@]}" --seconds "$seconds" --reads-given $((n - 1)) --screen "$dir/sim-wait.txt" \
      --attributes "$dir/sim-wait-attr.txt" --info "$dir/sim-wait-info.txt" -- "${run_words[@]}"
    if ! grep -qx 'exit waits for a key' "$dir/sim-wait-info.txt"; then
      fail "$name: the simulated PC did not wait for key $n"
      return 1
    fi
    grep -E '^(mode|break) ' "$dir/sim-wait-info.txt" > "$dir/sim-wait-state.txt"
    if ! cmp -s "$dir/sim-wait.txt" "$dir/c/WAIT$n.TXT" || ! cmp -s "$dir/sim-wait-attr.txt" "$dir/c/WAIT$n.ATR" ||
       ! cmp -s "$dir/sim-wait-state.txt" "$dir/c/WAIT$n.INF"; then
      fail "$name: at key read $n DOS and the simulated PC differ"
      diff -u --label sim "$dir/sim-wait.txt" --label DOS "$dir/c/WAIT$n.TXT"
      diff -u --label sim "$dir/sim-wait-attr.txt" --label DOS "$dir/c/WAIT$n.ATR"
      diff -u --label sim "$dir/sim-wait-state.txt" --label DOS "$dir/c/WAIT$n.INF"
      return 1
    fi
  done
}

# shows NAME TEXT: the DOS screen of run NAME holds the line TEXT.
shows() {
  grep -qxF -- "$2" "$work/$1/c/SCREEN.TXT" || fail "$1: the screen lacks the line \"$2\""
}

# waited NAME N TEXT: the DOS screen at key read N of run NAME holds TEXT.
waited() {
  grep -qF -- "$3" "$work/$1/c/WAIT$2.TXT" || fail "$1: the screen at key read $2 lacks \"$3\""
}

# left NAME LINE: after run NAME, DOS reported LINE ("mode 7", "keys left 1"...).
left() {
  grep -qxF -- "$2" "$work/$1/dos-info.txt" || fail "$1: not \"$2\" after the run: $(tr '\n' ' ' < "$work/$1/dos-info.txt")"
}

# The start-up code and the run-time helpers, checked from inside a program
# that loads where DIRTY left its AAh bytes: with all memory, and with the
# little that LOADFIX -598 leaves (less than 64 KB). The memory a program
# gets there, run directly or by WATCH under LOADFIX -540, is kept for
# check_little_memory: each kilobyte more that LOADFIX takes is 1024 bytes less.
# LOADFIX -N alone takes the memory until LOADFIX -F gives it back; the
# first LOADFIX -F also frees a little that DOSBox holds from its start, so
# every session that measures or uses memory sizes begins with one.
check_startup() {
  local dir="$work/startup"
  mkdir -p "$dir/c" "$dir/home"
  cp "$dos"/DIRTY.COM "$dos"/STARTCHK.COM "$dos"/WATCH.COM "$dir/c/"
  write_elsave "$dir/c/ELSAVE.BAT"
  printf '%s\r\n' "@echo off" "DIRTY" "STARTCHK > OUT.TXT" "CALL ELSAVE.BAT RC.TXT" \
    "LOADFIX -F > NUL" "LOADFIX -598 > NUL" "DIRTY" "STARTCHK BLOCK1.TXT > OUT1.TXT" "CALL ELSAVE.BAT RC1.TXT" \
    "LOADFIX -F > NUL" "LOADFIX -540 > NUL" "WATCH STARTCHK.COM BLOCK2.TXT > NUL" "exit" > "$dir/c/RUN.BAT"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$dir/home" timeout -s KILL 30 \
    dosbox -conf "$here/dosbox.conf" -c "mount c $dir/c" -c "c:" -c "RUN.BAT" > "$dir/dosbox.log" 2>&1
  local c="$dir/c" complaints
  complaints=$(cat "$c/OUT.TXT" "$c/OUT1.TXT" 2>/dev/null | tr -d '\r')
  block_at_598=$(awk '{ print $2 }' "$c/BLOCK1.TXT" 2>/dev/null)
  watched_block_at_540=$(awk '{ print $2 }' "$c/BLOCK2.TXT" 2>/dev/null)
  if [ "$(tr -d '\r' < "$c/RC.TXT" 2>/dev/null)" = 0 ] && [ "$(tr -d '\r' < "$c/RC1.TXT" 2>/dev/null)" = 0 ] &&
     [ -z "$complaints" ] && [ -n "$block_at_598" ] && [ "$block_at_598" -lt 65536 ] && [ -n "$watched_block_at_540" ]; then
    echo "ok: startup"
  else
    fail "startup: ${complaints:-exit codes or memory sizes missing} (memory under LOADFIX -598: ${block_at_598:-?} bytes)"
  fi
}

# kilobytes_up BYTES, kilobytes_down BYTES: whole kilobytes, rounded up or
# down (the shell's division rounds towards zero).
kilobytes_up() {
  if [ "$1" -gt 0 ]; then echo $((($1 + 1023) / 1024)); else echo $(($1 / 1024)); fi
}
kilobytes_down() {
  if [ "$1" -ge 0 ]; then echo $(($1 / 1024)); else echo $((-((1023 - $1) / 1024))); fi
}

# TAVIR.COM where memory is short: LOADFIX leaves it a little less than its
# code, its data and its smallest stack need, and it ends at once with its
# message and exit code 1; then just enough, under WATCH, which notes where
# the program's stack stands at its key read: inside the memory DOS gave it.
check_little_memory() {
  local dir="$work/little_memory" c="$work/little_memory/c"
  if [ -z "${block_at_598:-}" ] || [ -z "${watched_block_at_540:-}" ]; then
    fail "little_memory: the start-up check measured no memory sizes"
    return 1
  fi
  mkdir -p "$c" "$dir/home"
  cp "$dos"/TAVIR.COM "$dos"/TAVIR.DAT "$dos"/STUFF.COM "$dos"/SCRDUMP.COM "$dos"/WATCH.COM "$c/"
  write_elsave "$c/ELSAVE.BAT"
  # The bytes the program needs from its PSP on, and LOADFIX sizes that
  # leave it a quarter of a kilobyte or more below and above that.
  local bss_end needed refused fits
  symbol() { echo $((16#$(nm "$dos/obj/TAVIR.elf" | awk -v s="$1" '$3 == s { print $1 }'))); }
  bss_end=$(symbol _bss_end)
  needed=$((bss_end + $(symbol STACK_MIN)))
  refused=$((598 + $(kilobytes_up $((block_at_598 - needed + 256)))))
  fits=$((540 + $(kilobytes_down $((watched_block_at_540 - needed - 256)))))
  # Two keys: a program that ran where it should have refused finds one
  # and ends rather than waiting for ever.
  printf '%s\r\n' "@echo off" "CLS" "STUFF x x > NUL" "LOADFIX -F > NUL" "LOADFIX -$refused > NUL" "TAVIR /M /D /I > NOMEM.TXT" \
    "CALL ELSAVE.BAT RC1.TXT" "LOADFIX -F > NUL" "LOADFIX -$fits > NUL" "WATCH TAVIR.COM /M /D /I" \
    "CALL ELSAVE.BAT RC2.TXT" "LOADFIX -F > NUL" "SCRDUMP SCREEN.TXT ATTR.TXT" "exit" > "$c/RUN.BAT"
  session "$dir" "$here/dosbox.conf" 30 "2000-12-25 12:00:00"
  local rc1 rc2 block stack
  rc1=$(tr -d '\r' < "$c/RC1.TXT" 2>/dev/null)
  rc2=$(tr -d '\r' < "$c/RC2.TXT" 2>/dev/null)
  block=$(awk '/^block/ { print $2 }' "$c/STACK.TXT" 2>/dev/null)
  stack=$(awk '/^stack/ { print $2 }' "$c/STACK.TXT" 2>/dev/null)
  if [ "$rc1" != 1 ] || ! tr -d '\r' < "$c/NOMEM.TXT" | grep -qxF "Not enough memory to run TAVIR"; then
    fail "little_memory: under LOADFIX -$refused exit code $rc1 (1 expected), output:"
    cat "$c/NOMEM.TXT" 2>/dev/null
  elif [ "$rc2" != 0 ] || ! grep -qxF -- "$(first_line 2)" "$c/SCREEN.TXT" || [ -z "$block" ]; then
    fail "little_memory: under LOADFIX -$fits exit code $rc2 (0 expected), screen:"
    cat "$c/SCREEN.TXT" 2>/dev/null
  elif [ "$block" -lt "$needed" ] || [ "$block" -ge $((needed + 2048)) ]; then
    fail "little_memory: under LOADFIX -$fits the program got $block bytes, not just the $needed it needs"
  elif [ "$stack" -gt "$block" ] || [ "$stack" -le "$bss_end" ]; then
    fail "little_memory: the stack stood at $stack, outside the program's $block bytes above its data"
  else
    echo "ok: little_memory (LOADFIX -$refused: refused; LOADFIX -$fits: $block bytes, stack at $stack)"
  fi
}

# TAVIR.COM and TAVIR.DAT together in a folder of their own, the program
# started from another folder: it finds the file beside itself, unless /F
# names one.
check_program_folder() {
  local dir="$work/program_folder"
  mkdir -p "$dir/c/TAVIR" "$dir/home"
  cp "$dos"/TAVIR.COM "$dos"/TAVIR.DAT "$dir/c/TAVIR/"
  cp "$dos"/STUFF.COM "$dos"/SCRDUMP.COM "$dir/c/"
  write_elsave "$dir/c/ELSAVE.BAT"
  printf '%s\r\n' "@echo off" "CLS" "STUFF x > NUL" "TAVIR\TAVIR.COM /M /D /I" "CALL ELSAVE.BAT RC1.TXT" \
    "TAVIR\TAVIR.COM /M /D /I /FTAVIR.DAT" "CALL ELSAVE.BAT RC2.TXT" "SCRDUMP SCREEN.TXT ATTR.TXT" "exit" > "$dir/c/RUN.BAT"
  session "$dir" "$here/dosbox.conf" 30 "2000-12-25 12:00:00"
  local c="$dir/c" rc1 rc2
  rc1=$(tr -d '\r' < "$c/RC1.TXT" 2>/dev/null)
  rc2=$(tr -d '\r' < "$c/RC2.TXT" 2>/dev/null)
  if [ "$rc1" = 0 ] && [ "$rc2" = 1 ] && grep -qxF -- "$(first_line 2)" "$c/SCREEN.TXT" &&
     grep -qxF "Unable to open message file" "$c/SCREEN.TXT"; then
    echo "ok: program_folder"
  else
    fail "program_folder: exit codes $rc1 and $rc2 (0 and 1 expected), screen:"
    cat "$c/SCREEN.TXT" 2>/dev/null
  fi
}

# A TAVIR.DAT in the current folder made for another build (here this
# build's file with one bit of its stamp changed, the 8 bytes after the
# marker at byte 4051): the search passes it over and takes the one beside
# TAVIR.COM; named with /F it is refused; with the one beside TAVIR.COM
# made for another build too, the run ends with the data error.
check_other_build() {
  local dir="$work/other_build" c="$work/other_build/c"
  mkdir -p "$c/TAVIR" "$c/OLD" "$dir/home"
  cp "$dos"/TAVIR.COM "$dos"/TAVIR.DAT "$c/TAVIR/"
  cp "$dos"/TAVIR.COM "$c/OLD/"
  cp "$dos"/STUFF.COM "$dos"/SCRDUMP.COM "$c/"
  cp "$dos/TAVIR.DAT" "$c/TAVIR.DAT"
  local byte
  byte=$(od -A n -t u1 -j 4059 -N 1 "$c/TAVIR.DAT" | tr -d ' ')
  printf "\\$(printf %03o $((byte ^ 1)))" | dd of="$c/TAVIR.DAT" bs=1 seek=4059 conv=notrunc status=none
  cp "$c/TAVIR.DAT" "$c/OLD/TAVIR.DAT"
  write_elsave "$c/ELSAVE.BAT"
  printf '%s\r\n' "@echo off" "CLS" "STUFF x > NUL" "TAVIR\TAVIR.COM /M /D /I" "CALL ELSAVE.BAT RC1.TXT" \
    "SCRDUMP SCREEN1.TXT ATTR1.TXT" "CLS" "TAVIR\TAVIR.COM /M /D /I /FTAVIR.DAT" "CALL ELSAVE.BAT RC2.TXT" \
    "SCRDUMP SCREEN2.TXT ATTR2.TXT" "CLS" "OLD\TAVIR.COM /M /D /I" "CALL ELSAVE.BAT RC3.TXT" \
    "SCRDUMP SCREEN3.TXT ATTR3.TXT" "exit" > "$c/RUN.BAT"
  session "$dir" "$here/dosbox.conf" 30 "2000-12-25 12:00:00"
  local rc1 rc2 rc3
  rc1=$(tr -d '\r' < "$c/RC1.TXT" 2>/dev/null)
  rc2=$(tr -d '\r' < "$c/RC2.TXT" 2>/dev/null)
  rc3=$(tr -d '\r' < "$c/RC3.TXT" 2>/dev/null)
  if [ "$rc1" = 0 ] && grep -qxF -- "$(first_line 2)" "$c/SCREEN1.TXT" &&
     [ "$rc2" = 1 ] && grep -qxF "Message file data error" "$c/SCREEN2.TXT" &&
     [ "$rc3" = 1 ] && grep -qxF "Message file data error" "$c/SCREEN3.TXT"; then
    echo "ok: other_build"
  else
    fail "other_build: exit codes $rc1, $rc2 and $rc3 (0, 1 and 1 expected), screens:"
    cat "$c/SCREEN1.TXT" "$c/SCREEN2.TXT" "$c/SCREEN3.TXT" 2>/dev/null
  fi
}

# first_line N: the first line of message N's source, as the screen shows it.
first_line() {
  head -n 1 "$here/../../data/messages/$(printf %03d "$1").txt"
}

# The program within 36 KB, so that it runs where DOS leaves it little.
size=$(stat -c %s "$dos/TAVIR.COM")
if [ "$size" -le 36864 ]; then echo "ok: size ($size bytes)"; else fail "size: TAVIR.COM is $size bytes, over 36 KB"; fi

# A damaged record of nothing but line breaks: the pause counts a screen of
# them, 25, and with !M0 !N1 ends after 25 seconds, not after one for each
# break. It runs beside the other runs, which it would hold up.
if breaks=$("$damaged_file" line-breaks "$dos/TAVIR.DAT" "$work/LINEBRK.DAT") && [ "$breaks" -gt 26 ]; then
  (
    failures=0
    if limit=60 run pause_cap 2000-12-25 3 off "$work/LINEBRK.DAT" "x" /M /D '!M0' '!N1'; then
      [ "$elapsed_ms" -ge 25000 ] && [ "$elapsed_ms" -lt 45000 ] ||
        fail "pause_cap: the run took $elapsed_ms ms, not a pause of 25 seconds for $breaks line breaks"
    fi
    exit "$failures"
  ) > "$work/pause_cap.log" 2>&1 &
  pause_cap=$!
else
  fail "pause_cap: no damaged message file"
fi

check_startup
check_little_memory
check_program_folder
check_other_build
run bad_switch 2000-12-25 3 off yes "" /X && shows bad_switch "Invalid Parameter"
run help_pages 2000-12-25 3 off yes "ENTER" && shows help_pages "Switches (small or capital letters; /? shows these pages):"

# A dated message with a pause of two seconds, which the DOS clock times.
if run christmas 2000-12-25 3 off yes "" /M '!M2' '!N0'; then
  shows christmas "Christmas Day."
  line=$(sed -n 4p "$work/christmas/c/SCREEN.TXT")
  [ "$line" = "$(first_line 254)" ] || [ "$line" = "$(first_line 255)" ] || [ "$line" = "$(first_line 256)" ] ||
    fail "christmas: no message of 254..256 begins the message: $line"
  [ "$elapsed_ms" -ge 2000 ] || fail "christmas: the run took $elapsed_ms ms, less than its pause"
fi

# A key already waiting: no poll finds the buffer empty, the seed is 0, and
# the message is number 2.
run key_waiting 2000-12-25 3 off yes "x" /M /D /I && shows key_waiting "$(first_line 2)"
run greeting 2000-12-25 3 off yes "x" /M /D /I '!Ljohn' && shows greeting "Peace be with you, John."
# The name typed at the prompt, with a rub-out.
run name_prompt 2000-12-25 3 off yes "j o BS e ENTER x" /M /D /I '!L' &&
  shows name_prompt "What is your name? je" && shows name_prompt "Peace be with you, Je."
run missing_file 2000-12-25 3 off no "" /M && shows missing_file "Unable to open message file"
run year_outside 2020-06-15 3 off yes "" /M &&
  shows year_outside "The TAVIR 1.0 calendar only works from 1993 to 2013." && shows year_outside "Try using the /D option."
# The computed calendar of /Y, after the tables' years: on the clock's day,
# and on the day /T names.
run any_year 2038-04-25 3 off yes "" /M /Y /I && shows any_year "Easter Sunday."
run given_day 2026-06-15 3 off yes "" /M /Y /I /T2026-12-25 && shows given_day "Christmas Day."
# /S: the message by the date alone, its day count in 32 bits on the 16-bit
# program too: on the clock's day, and on a season day of the last year.
run by_date 2027-03-28 3 off yes "" /M /Y /I /S && shows by_date "Easter Sunday."
# The message itself is held against the simulated PC's, which the native
# build computes.
run by_date_given 2027-03-28 3 off yes "" /M /Y /I /S /T9999-07-22 &&
  { grep -q "calendar" "$work/by_date_given/c/SCREEN.TXT" && fail "by_date_given: the year was refused"; }
# Started in a 40-column mode: mode 3 for the run, the resume prompt, and
# mode 1 again at the end.
run mode_1 2000-12-25 1 off yes "x y" /M /D /I &&
  { grep -q "^Type any key to resume" "$work/mode_1/c/WAIT2.TXT" || fail "mode_1: no resume prompt at the last key read"; }
# Started in the monochrome mode: mode 2 in bright white for the run.
run mode_7 2000-12-25 7 off yes "x y z" /M /D /W
# Break checking on before the run: off while it runs, on again after it.
run break_on 2000-12-25 3 on yes "x ENTER" /M /D /W
# A Hercules card keeps mode 7 when mode 2 is set: the mode did not change,
# so the run ends with no key to wait for and the key typed is left over.
machine=hercules run hercules 2000-12-25 7 off yes "x" /M /Y /I &&
  { grep -qx "keys left 1" "$work/hercules/dos-info.txt" || fail "hercules: the run took the key"; }
# A display page other than 0 before the run: the mode set makes page 0
# active, and the program writes there, so its prompts and its message show.
page=3 run page_3 2000-12-25 1 off yes "x y" /M /D /I &&
  waited page_3 1 "Type any key to display message" && waited page_3 2 "$(first_line 2)" &&
  waited page_3 2 "Type any key to resume"
# Mode 3 on page 3 is kept, page and all.
page=3 run page_3_kept 2000-12-25 3 off yes "x" /M /D /I && shows page_3_kept "$(first_line 2)" &&
  left page_3_kept "page 3"
page=1 run mode_7_page_1 2000-12-25 7 off yes "x y" /M /D /I &&
  waited mode_7_page_1 1 "Type any key to display message" && waited mode_7_page_1 2 "Type any key to resume"
page=1 run mode_0D_page_1 2000-12-25 13 off yes "x y" /M /D /I &&
  waited mode_0D_page_1 1 "Type any key to display message" && waited mode_0D_page_1 2 "Type any key to resume"
# Bit 7 of the mode says only that the screen was kept: mode 83h is mode 3,
# which the run keeps, with no key to resume; a Hercules card left with 87h
# is in its mode 7, and the run is in bright white.
run mode_83 2000-12-25 131 off yes "x" /M /D /I && shows mode_83 "$(first_line 2)" && left mode_83 "mode 131" &&
  left mode_83 "keys left 0"
if machine=hercules run hercules_87 2000-12-25 135 off yes "x" /M /Y /I; then
  left hercules_87 "keys left 1"
  grep -q "0E" "$work/hercules_87/c/ATTR.TXT" && fail "hercules_87: yellow on a monochrome card"
  grep -q "^0F" "$work/hercules_87/c/ATTR.TXT" || fail "hercules_87: no bright white row"
fi
# /F takes a name of 78 characters, here the message file named from the
# root folder by way of 34 steps that stay there, and refuses one of 79.
name78="\\$(printf '.\\%.0s' $(seq 34))TAVIR.DAT"
file_name=$name78 run file_78 2000-12-25 3 off yes "x" /M /D /I "/F$name78" && shows file_78 "$(first_line 2)"
run file_79 2000-12-25 3 off yes "" /M /D /I "/F.$name78" && left file_79 "exit 1" &&
  shows file_79 "File name must be less than 80 characters" && shows file_79 "Invalid Parameter"
# F11, which only the enhanced keyboard functions give, answers the key
# prompt; where the BIOS data area says the keyboard is no enhanced one, the
# program reads with the first functions, which skip it, and x answers.
run f11 2000-12-25 3 off yes "F11 x" /M /D /I && shows f11 "$(first_line 2)" && left f11 "keys left 1"
keyboard=standard run f11_standard 2000-12-25 3 off yes "F11 x" /M /D /I && shows f11_standard "$(first_line 2)" &&
  left f11_standard "keys left 0"

# A damaged record that is one line of 100 characters: the first 80 fill a
# row, the other 20 begin the next.
if long_line=$("$damaged_file" long-line "$dos/TAVIR.DAT" "$work/LONGLINE.DAT"); then
  run long_line 2000-12-25 3 off "$work/LONGLINE.DAT" "x" /M /D /I &&
    shows long_line "${long_line:0:80}" && shows long_line "${long_line:80}"
else
  fail "long_line: no damaged message file"
fi

if [ -n "${pause_cap:-}" ]; then
  wait "$pause_cap"
  failures=$((failures + $?))
  cat "$work/pause_cap.log"
fi

echo "$failures failed"
[ "$failures" -eq 0 ]
