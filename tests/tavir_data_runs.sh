#!/usr/bin/env bash
# tavir-data as a user runs it: the days listing, a message file built for
# the program beside it and shown by that program, and the errors of texts
# it cannot take. Usage: tavir_data_runs.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
tool="$build/tavir-data"
. "$(dirname "$0")/script_helpers.sh"
ok() { echo "ok: $*"; }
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

[ "$failures" -eq 0 ] || echo "$failures failed"
finish "all tavir-data runs passed"
