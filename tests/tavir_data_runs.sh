#!/usr/bin/env bash
# tavir-data as a user runs it: the days listing, a message file built for
# the program beside it and shown by that program, the words of its
# dictionary, and its errors: texts it cannot take and command lines it
# does not. Usage: tavir_data_runs.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
tool="$build/tavir-data"
. "$(dirname "$0")/script_helpers.sh"
ok() { echo "ok: $*"; }
hidden() { ls -A "$1" | grep '^\.' | tr '\n' ' '; }  # the hidden files in a folder
repeats=" 5 27 30 34 48 51 58 66 125 135 "
# faketime preloads a library, which a sanitized program must be told to allow.
export ASAN_OPTIONS=verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}

# ---- days ----------------------------------------------------------------------
"$tool" days > "$work/days" || fail "days exits 0"
kinds=$(tail -n +2 "$work/days" | awk '{print $1}' | tr '\n' ' ')
[ "$kinds" = "$(seq -s ' ' 0 46) " ] && ok "days lists the 47 kinds in order" || fail "days lists kinds: $kinds"
# Every devotional number but the repeats lies in some kind's list ("a-b, c").
covered=" "
while read -r list; do
  for item in ${list//,/ }; do
    if [[ $item == *-* ]]; then covered+="$(seq -s ' ' "${item%-*}" "${item#*-}") "; else covered+="$item "; fi
  done
done < <(tail -n +2 "$work/days" | cut -c26-48)
missing=""
for n in $(seq 2 270); do
  [[ $covered == *" $n "* ]] || [[ $repeats == *" $n "* ]] || missing+=" $n"
done
for n in $repeats; do [[ $covered == *" $n "* ]] && missing+=" repeat-$n"; done
[ -z "$missing" ] && ok "every text 2..270 is under some kind, the repeats under none" || fail "days coverage:$missing"
"$tool" days 254 > "$work/d254"
grep -q "^  42  25 December  *254-256 *Christmas Day\.$" "$work/d254" && ! grep -q '^  41 ' "$work/d254" &&
  ok "days 254 names Christmas Day" || { fail "days 254"; cat "$work/d254"; }
"$tool" days 5 | head -1 | grep -q 'shows message 4 again' && ok "days 5 says it repeats 4" || fail "days 5"
"$tool" days 271 2> "$work/err"; [ $? -eq 2 ] && grep -q 'no message 271' "$work/err" && ok "days 271 is refused" ||
  fail "days 271"

# ---- a message file for the program built beside the tool ------------------------
# Three Christmas texts changed, each made of two lines of other messages, so
# of words the dictionary has; shown by the unchanged program on 25 December.
texts="$work/texts"
cp -r "$source_dir/data/messages" "$texts"
declare -A expected
for n in 254 255 256; do
  a=$("$tool" show $((n - 150)) | head -1)
  b=$("$tool" show $((n - 140)) | head -1)
  printf '|%s\n|%s\n' "$a" "$b" > "$texts/$n.txt"
  expected[$n]="$a"$'\n'"$b"
done
(cd "$work" && "$tool" build --messages "$texts" --file my.dat) && [ -f "$work/my.dat" ] &&
  ok "build --file without --tables" || fail "build --file without --tables"
for n in 254 255 256; do
  [ "$("$tool" show $n "$work/my.dat")" = "${expected[$n]}" ] && ok "show $n my.dat gives the changed text" ||
    fail "show $n my.dat"
done
same=1
for n in 0 2 100 253 257 270; do
  [ "$("$tool" show $n "$work/my.dat")" = "$("$tool" show $n "$build/TAVIR.DAT")" ] || { same=0; echo "differs: $n"; }
done
[ $same -eq 1 ] && ok "the other messages read as in the built TAVIR.DAT" || fail "other messages changed"
# The program picks 254..256 by the seconds of the time: try times until each
# has been shown, checking every run word for word.
seen=""
for hour in $(seq 0 23); do
  for minute in 07 29 51; do
    out=$(cd "$work" && faketime "2000-12-25 $hour:$minute:00" "$build/tavir" /M /I /Fmy.dat < /dev/null)
    shown=$(printf '%s\n' "$out" | tail -n +3)
    match=""
    for n in 254 255 256; do [ "$shown" = "${expected[$n]}" ] && match=$n; done
    if [ -z "$match" ] || [ "$(printf '%s\n' "$out" | sed -n 1p)" != "Christmas Day." ]; then
      fail "the program shows an unchanged or garbled text:"; printf '%s\n' "$out"; break 2
    fi
    [[ $seen == *"$match"* ]] || seen+=" $match"
  done
  [ ${#seen} -eq 12 ] && break
done
[ ${#seen} -eq 12 ] && ok "the unchanged program shows each changed text:$seen" || fail "texts seen:$seen"

# ---- texts the dictionary cannot take, and friendlier character checks -----------
printf 'Old file.\n' > "$work/old.dat"
cp "$texts/254.txt" "$work/254.keep"
printf 'Glory to God\nin the highest, Zyzzyvaq!\n' > "$texts/254.txt"
(cd "$work" && "$tool" build --messages "$texts" --file old.dat) 2> "$work/err"
rc=$?
[ $rc -eq 1 ] && grep -qF "$texts/254.txt:2:17: \"Zyzzyvaq\" is not in the dictionary" "$work/err" &&
  [ "$(cat "$work/old.dat")" = "Old file." ] && ok "a word the dictionary lacks: named, exit 1, no file written" ||
  { fail "a word the dictionary lacks (exit $rc)"; cat "$work/err"; }
cp "$work/254.keep" "$texts/254.txt"
sed 's/$/\r/' "$texts/254.txt" > "$work/crlf" && mv "$work/crlf" "$texts/254.txt"
(cd "$work" && "$tool" build --messages "$texts" --file crlf.dat) && cmp -s "$work/crlf.dat" "$work/my.dat" &&
  ok "CR LF line ends give the same file" || fail "CR LF line ends"
printf 'A \xe2\x80\x9cquote\xe2\x80\x9d and caf\xc3\xa9.\n' > "$texts/254.txt"
(cd "$work" && "$tool" build --messages "$texts" --file curly.dat) 2> "$work/err"
printf 'tavir-data: %s/254.txt:1:3: \xe2\x80\x9c (U+201C) is not allowed; use "\n' "$texts" > "$work/want"
printf 'tavir-data: %s/254.txt:1:9: \xe2\x80\x9d (U+201D) is not allowed; use "\n' "$texts" >> "$work/want"
printf 'tavir-data: %s/254.txt:1:18: \xc3\xa9 (U+00E9) is not allowed; only printable ASCII other than ~ is\n' "$texts" >> "$work/want"
head -3 "$work/err" | cmp -s - "$work/want" && [ ! -f "$work/curly.dat" ] &&
  ok "curly quotes and an accent are named with their code points" || { fail "curly quotes"; cat "$work/err"; }

cp "$work/254.keep" "$texts/254.txt"

# ---- the words, and a possessive of a known word -----------------------------------
"$tool" words > "$work/words" || fail "words exits 0"
# Each word once; the 3300 entries less the runs of punctuation and blanks.
grep -qx Stephen "$work/words" && ! grep -q "[^A-Za-z0-9']" "$work/words" &&
  [ "$(sort -u "$work/words" | wc -l)" = "$(wc -l < "$work/words")" ] && [ "$(wc -l < "$work/words")" -gt 3000 ] &&
  ok "words lists the dictionary's words, Stephen among them" || fail "words: $(head -3 "$work/words")"
LC_ALL=C sort -f -s "$work/words" | cmp -s - "$work/words" && ok "words are in alphabetical order" || fail "words order"
"$tool" words sTePh > "$work/steph"
grep -qx Stephen "$work/steph" && ! grep -qiv '^steph' "$work/steph" && ok "words PREFIX, in either case" ||
  fail "words sTePh: $(cat "$work/steph")"
printf "|%s\n|Stephen's day, and the Lord's.\n" "$("$tool" show 100 | head -1)" > "$texts/254.txt"
(cd "$work" && "$tool" build --messages "$texts" --file stephen.dat) 2> "$work/err" &&
  [ "$("$tool" show 254 "$work/stephen.dat" | tail -1)" = "Stephen's day, and the Lord's." ] &&
  ok "a text with Stephen's builds and shows" || { fail "Stephen's"; cat "$work/err"; }
cp "$work/254.keep" "$texts/254.txt"

# ---- usage ---------------------------------------------------------------------------
"$tool" --help > "$work/help" && [ "$(head -1 "$work/help")" = "usage: tavir-data build [--file FILE]" ] &&
  [ "$(awk 'length > 80' "$work/help" | wc -l)" = 0 ] && grep -qF "~/.config/tavir/TAVIR.DAT" "$work/help" &&
  ok "--help fits 80 columns and names the own set's place" || { fail "--help"; cat "$work/help"; }

# ---- a table of errors: exit code, what is said first, and no file written --------------
rm -rf "$work/no262" && cp -r "$texts" "$work/no262" && rm "$work/no262/262.txt"
rm -rf "$work/typo" && cp -r "$texts" "$work/typo" && printf 'Glory to God, and to Jesuss.\n' > "$work/typo/254.txt"
printf 'x\n' > "$work/plain-file"
# case CODE MESSAGE ARGUMENT...: run in an empty folder, with --file and
# --tables naming files there.
case_no=0
case_() {
  local code=$1 message=$2
  shift 2
  case_no=$((case_no + 1))
  local at="$work/case$case_no"
  mkdir "$at"
  (cd "$at" && "$tool" "$@") > "$at.out" 2> "$at.err"
  local rc=$?
  if [ $rc -eq "$code" ] && grep -qF -- "$message" "$at.err" && [ -z "$(ls -A "$at")" ]; then
    ok "$* : exit $rc, says $message"
  else
    fail "$* : exit $rc (wanted $code), wrote: $(ls -A "$at"), said:"
    cat "$at.err"
  fi
}
case_ 1 "tavir-data: $work/no262: no text for message 262 (262.txt)" build --messages "$work/no262" --file my.dat
case_ 1 "tavir-data: $work/no262: no text for message 262 (262.txt)" build --messages "$work/no262" --tables t.cpp --file my.dat
case_ 1 "tavir-data: nosuchdir: there is no such folder" build --messages nosuchdir --file my.dat
case_ 1 "tavir-data: $work/plain-file: not a folder" stats --messages "$work/plain-file"
case_ 1 "tavir-data: $work/typo/254.txt:1:22: \"Jesuss\" is not in the dictionary; did you mean \"Jesus\"" \
  build --messages "$work/typo" --file my.dat
case_ 2 'tavir-data: unknown command "frobnicate"' frobnicate
case_ 2 'tavir-data: unknown option "--fiel"' build --fiel my.dat
case_ 2 'tavir-data: --file needs a value' build --file
case_ 2 'tavir-data: no command given'
case_ 2 'tavir-data: show needs a message number' show
# A folder given without --messages is not taken as one, nor packed from the default texts.
case_ 2 'tavir-data: build takes no word but its options; "my-texts" is one too many' build my-texts --file my.dat
case_ 2 'tavir-data: stats takes one file; "254" is one word too many' stats TAVIR.DAT 254
# A file that is not a message file, as the program would refuse it; one whose
# record of message 2 has lost its marker (the format fixes that record at byte 642).
case_ 1 "tavir-data: $work/plain-file: Message file data error" show 254 "$work/plain-file"
cp "$build/TAVIR.DAT" "$work/no-marker.dat"
printf '\000' | dd of="$work/no-marker.dat" bs=1 seek=642 conv=notrunc status=none
case_ 1 "tavir-data: $work/no-marker.dat: Message file data error" show 2 "$work/no-marker.dat"
case_ 2 'tavir-data: --over-installed needs --messages DIR, the folder of your own texts' build --over-installed --file my.dat
case_ 1 'tavir-data: an empty name is no file to write; nothing written' build --messages "$texts" --file ''
case_ 1 'tavir-data: nothing written' build --messages "$work/typo" --file ''
# After the reason, the usage.
for n in 6 7 9 11 12 15; do
  [ "$(sed -n 2p "$work/case$n.err")" = "usage: tavir-data build [--file FILE]" ] || fail "case $n: no usage after the reason"
done

# ---- message files that show refuses, in the program's words -----------------------
head -c 1000 "$build/TAVIR.DAT" > "$work/short.dat"
head -c 63678 /dev/zero > "$work/zeros.dat"
truncate -s 3G "$work/sparse.dat"
: > "$work/empty.dat"
mkdir -p "$work/folder.dat"
# FILE  what tavir-data show and tavir say of it
while read -r file words; do
  out=$(timeout 10 "$tool" show 254 "$file" 2> "$work/err")
  rc=$?
  said=$(cd "$work" && timeout 10 "$build/tavir" /M /D /I "/F$file" < /dev/null 2>&1 > /dev/null | head -n 1)
  [ $rc -eq 1 ] && [ -z "$out" ] && [ "$(cat "$work/err")" = "tavir-data: $file: $words" ] && [ "$said" = "$words" ] &&
    ok "show 254 $file: $words, as tavir says" || { fail "show 254 $file (exit $rc, tavir: $said)"; cat "$work/err"; }
done << END
$work/folder.dat Unable to open message file
$work/missing.dat Unable to open message file
/dev/zero Message file data error
$work/sparse.dat Message file data error
$work/empty.dat Message file data error
$work/short.dat Message file data error
END
# A file of the right length without this build's stamp, as one made for
# another build: the program's words, then why and what to do.
out=$("$tool" show 254 "$work/zeros.dat" 2> "$work/err")
rc=$?
said=$(cd "$work" && "$build/tavir" /M /D /I "/F$work/zeros.dat" < /dev/null 2>&1 > /dev/null | head -n 1)
[ $rc -eq 1 ] && [ -z "$out" ] && [ "$said" = "Message file data error" ] && [ "$(cat "$work/err")" = "tavir-data: $work/zeros.dat: Message file data error: made for another version of TAVIR; make it again from your texts with: tavir-data build --over-installed --messages DIR --file $work/zeros.dat" ] &&
  ok "show 254 of a file made for another build: Message file data error, and why" ||
  { fail "show 254 $work/zeros.dat (exit $rc, tavir: $said)"; cat "$work/err"; }
# check and stats FILE say whether a file fits this build.
"$tool" check "$build/TAVIR.DAT" > "$work/said" 2>&1 &&
  grep -qxF "$build/TAVIR.DAT: made for this build of tavir $("$build/tavir" --version | cut -d' ' -f2); every record reads" "$work/said" &&
  ok "check of the built file" || fail "check of the built file: $(cat "$work/said")"
"$tool" check "$work/no-marker.dat" > /dev/null 2> "$work/err"
[ $? = 1 ] && grep -qF "message 2, the record at byte 642, is damaged" "$work/err" && ok "check of a damaged record" ||
  fail "check of a damaged record: $(cat "$work/err")"
"$tool" check "$work/zeros.dat" > /dev/null 2> "$work/err"
[ $? = 1 ] && grep -qF "made for another version of TAVIR" "$work/err" && ok "check of a file of another build" ||
  fail "check of a file of another build: $(cat "$work/err")"
"$tool" stats "$work/zeros.dat" > "$work/said" 2>&1
[ $? = 1 ] && [ "$(tail -n 1 "$work/said")" = "$work/zeros.dat: made for another version of TAVIR" ] &&
  ok "stats of a file of another build" || fail "stats of a file of another build: $(tail -n 1 "$work/said")"
# stats judges a file as the program's reader does: its length first, and
# one it cannot open it names.
head -c 5000 "$build/TAVIR.DAT" > "$work/cut.dat"
"$tool" stats "$work/cut.dat" > "$work/said" 2>&1
[ $? = 1 ] && [ "$(tail -n 1 "$work/said")" = "$work/cut.dat: Message file data error" ] &&
  ok "stats of a cut file" || fail "stats of a cut file: $(tail -n 1 "$work/said")"
"$tool" stats "$work/no-such.dat" > /dev/null 2> "$work/err"
[ $? = 1 ] && [ "$(cat "$work/err")" = "tavir-data: $work/no-such.dat: Unable to open message file" ] &&
  ok "stats of a missing file" || fail "stats of a missing file: $(cat "$work/err")"
[ "$("$tool" --version)" = "$("$build/tavir" --version | sed 's/^tavir/tavir-data/')" ] && ok "--version" ||
  fail "--version: $("$tool" --version)"

# ---- output that standard output did not take ----------------------------------------
for command in "show 254" days stats --help; do
  for streams in '> /dev/full' '>&-'; do
    eval "\"\$tool\" $command $streams 2> \"\$work/err\""
    rc=$?
    [ $rc -eq 1 ] && grep -q "standard output could not take the output" "$work/err" &&
      ok "$command $streams exits 1" || fail "$command $streams: exit $rc"
  done
done
# A clock so far out that it has no local date.
faketime -f '+100000000000000000' "$tool" days > /dev/null 2> "$work/err"
rc=$?
[ $rc -eq 1 ] && grep -q "no local date" "$work/err" && ok "days without a local date says so" ||
  { fail "days without a local date: exit $rc"; cat "$work/err"; }

# ---- what build writes, and what it never writes over ---------------------------------
src="$work/src"
out="$work/out"
filler="$source_dir/tavir-data/filler_words.txt"
cp -r "$source_dir/data/messages" "$src"
mkdir -p "$out"
(umask 022 && "$tool" build --messages "$src" --file "$out/k.dat") && cp "$out/k.dat" "$work/k.earlier" &&
  [ "$(stat -c %a "$out/k.dat")" = 644 ] && ok "a new file gets the mode the umask gives" ||
  fail "build of k.dat, mode $(stat -c %a "$out/k.dat")"
printf 'tables of before\n' > "$out/t.cpp"
cp "$out/t.cpp" "$work/t.earlier"
cp "$filler" "$src/filler.list"
ln "$src/100.txt" "$out/also-100.dat"
# LIMIT (of the file size in KB, - for none)  WORDS: each run fails, and
# leaves the sources and the outputs as they were, and no temporary file.
while read -r limit words; do
  snapshot=$(cd "$work" && md5sum src/* out/*)
  (if [ "$limit" != - ]; then ulimit -f "$limit"; fi; cd "$work" && eval "\"\$tool\" build $words") 2> "$work/err"
  rc=$?
  [ $rc -eq 1 ] && [ "$snapshot" = "$(cd "$work" && md5sum src/* out/*)" ] && [ -z "$(ls -A "$out" | grep '^\.')" ] &&
    ok "build $words (limit $limit) writes nothing: $(tail -n 1 "$work/err")" ||
    { fail "build $words (limit $limit): exit $rc"; ls -A "$out"; cat "$work/err"; }
done << END
16 --messages src --file out/k.dat
100 --messages src --filler $filler --tables out/t.cpp --file out/k.dat
- --messages src --filler $filler --tables out/t.cpp --file missing/k.dat
- --messages src --file src/254.txt
- --messages src --filler src/filler.list --tables out/t.cpp --file src/filler.list
- --messages src --file out/also-100.dat
- --messages src --filler $filler --tables out/k.dat --file ./out/k.dat
- --messages src --file out
END
cmp -s "$out/k.dat" "$work/k.earlier" && cmp -s "$out/t.cpp" "$work/t.earlier" &&
  ok "k.dat and t.cpp are the earlier files byte for byte" || fail "k.dat or t.cpp changed"
# A fifo among the sources, or as the filler list, is named and read no further.
rm "$src/filler.list"
mv "$src/254.txt" "$work/254.source"
mkfifo "$src/254.txt" "$work/filler.fifo"
# WORDS | the error
while IFS='|' read -r words error; do
  (cd "$work" && timeout 10 "$tool" build $words) 2> "$work/err"
  rc=$?
  [ $rc -eq 1 ] && grep -qxF "tavir-data: $error" "$work/err" && cmp -s "$out/k.dat" "$work/k.earlier" &&
    ok "a fifo in build $words: $error" || { fail "a fifo in build $words: exit $rc"; cat "$work/err"; }
done << END
--messages src --file out/k.dat|src/254.txt: is not a regular file
--messages $source_dir/data/messages --filler filler.fifo --tables out/t.cpp --file out/k.dat|filler.fifo: the filler word list is not a regular file
END
rm "$src/254.txt" "$work/filler.fifo"
mv "$work/254.source" "$src/254.txt"
# Through a link to nothing the file it names is made, and the link stays;
# links that lead round in a circle are refused.
ln -s made.dat "$out/to-be-made.dat"
ln -s loop-b.dat "$out/loop-a.dat" && ln -s loop-a.dat "$out/loop-b.dat"
"$tool" build --messages "$src" --file "$out/to-be-made.dat" && [ -L "$out/to-be-made.dat" ] &&
  cmp -s "$out/made.dat" "$work/k.earlier" && ok "a link to nothing: the file it names is made" ||
  fail "build through a link to nothing: $(ls -l "$out")"
"$tool" build --messages "$src" --file "$out/loop-a.dat" 2> "$work/err"
[ $? -eq 1 ] && grep -qF "cannot write $out/loop-a.dat: Too many levels of symbolic links" "$work/err" &&
  [ -L "$out/loop-a.dat" ] && [ -z "$(hidden "$out")" ] && ok "links in a circle: refused" ||
  { fail "links in a circle"; cat "$work/err"; }
rm "$out/to-be-made.dat" "$out/made.dat" "$out/loop-a.dat" "$out/loop-b.dat"
# A replaced file keeps its mode, and through a link the file it names is replaced.
chmod 600 "$out/k.dat"
ln -s k.dat "$out/link.dat"
"$tool" build --messages "$src" --filler "$filler" --tables "$out/t.cpp" --file "$out/link.dat" &&
  [ -L "$out/link.dat" ] && [ "$(stat -c %a "$out/k.dat")" = 600 ] && cmp -s "$out/k.dat" "$work/k.earlier" &&
  ! cmp -s "$out/t.cpp" "$work/t.earlier" && ok "a replaced file keeps its mode; a link keeps its place" ||
  fail "build over a link and a file of mode 600"

# ---- a kill that cannot wait (kill -9) ------------------------------------------------
# strace sends SIGKILL as the tool enters a call. While the single output is
# written the file has no name, so nothing is left; a kill just before a
# rename leaves a temporary, which the next build removes, but never one of
# a build that is still running.
held_and_killed() {  # CALLS WHEN WORDS...: the build killed as it enters the WHEN-th of CALLS
  local calls=$1 when=$2; shift 2
  { (cd "$work" && exec strace -f -o /dev/null -e trace="$calls" -e inject="$calls:signal=KILL:when=$when" \
    "$tool" build "$@") > /dev/null; } 2> /dev/null
}
renames=rename,renameat,renameat2
if strace -o /dev/null true 2> /dev/null; then
  killed="$work/killed"
  rm -rf "$killed" && mkdir "$killed"
  held_and_killed fsync 1 --messages "$src" --file "$killed/k.dat"
  [ -z "$(ls -A "$killed")" ] && ok "killed while writing a new file: nothing left" ||
    fail "killed while writing a new file, left: $(ls -A "$killed")"
  cp "$work/k.earlier" "$killed/k.dat"
  held_and_killed fsync 1 --messages "$src" --file "$killed/k.dat"
  [ -z "$(hidden "$killed")" ] && cmp -s "$killed/k.dat" "$work/k.earlier" &&
    ok "killed while writing over a file: the earlier file, nothing else" ||
    fail "killed while writing over a file, left: $(ls -A "$killed")"
  held_and_killed "$renames" 1 --messages "$src" --file "$killed/k.dat"
  left_by_rename=$(hidden "$killed")
  printf 'a running build\n' > "$killed/.k.dat.$$.AbC123"
  "$tool" build --messages "$src" --file "$killed/k.dat" &&
    [ "$(hidden "$killed")" = ".k.dat.$$.AbC123 " ] && cmp -s "$killed/k.dat" "$work/k.earlier" &&
    ok "killed before the rename, left ${left_by_rename:-nothing}: the next build removes it, not a running one's" ||
    fail "the next build after a kill before the rename, left: $(hidden "$killed")"
  rm -f "$killed/.k.dat.$$.AbC123"
  cp "$out/t.cpp" "$killed/t.cpp"
  held_and_killed "$renames" 2 --messages "$src" --filler "$filler" --tables "$killed/t.cpp" --file "$killed/k.dat"
  left_by_tables=$(hidden "$killed")
  "$tool" build --messages "$src" --filler "$filler" --tables "$killed/t.cpp" --file "$killed/k.dat" &&
    [ -n "$left_by_tables" ] && [ -z "$(hidden "$killed")" ] &&
    ok "killed between the renames of --tables, left $left_by_tables: the next build removes them" ||
    fail "the next build after a kill between the renames, left: $(hidden "$killed")"
else
  echo "skipped: the kills, for want of strace"
fi

[ "$failures" -eq 0 ] || echo "$failures failed"
finish "all tavir-data runs passed"
