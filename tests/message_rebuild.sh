#!/usr/bin/env bash
# Deleting, changing and adding message texts in a build tree: a missing text
# stops the build, which then leaves TAVIR.DAT and the tables as they were;
# a changed one makes the next build remake them, so that tavir-data and the
# program agree with the texts. Works on a copy of the source tree.
# Usage: message_rebuild.sh SOURCE_DIR
set -uo pipefail

source_dir=$(cd "$1" && pwd)
. "$(dirname "$0")/script_helpers.sh"
ok() { echo "ok: $*"; }
export ASAN_OPTIONS=verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}

mkdir "$work/src"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/src" -xf -
# build WHEN: builds the copy, or shows the log and ends the checks, since
# nothing after a failed build would test the build.
build() {
  cmake --build "$work/b" -j "$(nproc)" --target tavir tavir-data message_data_test > "$work/log" 2>&1 && return
  cat "$work/log"
  echo "FAIL: the copy does not build $1"
  exit 1
}
cmake -S "$work/src" -B "$work/b" > /dev/null || { echo "FAIL: the copy does not configure"; exit 1; }
build "as it is"
tool="$work/b/tavir-data"
dat="$work/b/TAVIR.DAT"
original=$("$tool" show 254 "$dat")
cp "$dat" "$work/before.dat"
cp "$work/b/generated/message_tables.cpp" "$work/before.cpp"

# 254 is shown on Christmas Day: without its text the build stops and says so.
rm "$work/src/data/messages/254.txt"
if cmake --build "$work/b" --target tavir > "$work/log" 2>&1; then
  fail "the build went on without 254.txt"
else
  grep -qF "data/messages: no text for message 254 (254.txt)" "$work/log" && ok "a deleted text stops the build, named" ||
    { fail "the build's error for a deleted text"; cat "$work/log"; }
fi
cmp -s "$dat" "$work/before.dat" && cmp -s "$work/b/generated/message_tables.cpp" "$work/before.cpp" &&
  ok "the failed build leaves TAVIR.DAT and the tables as they were" || fail "the failed build changed its files"

# A changed text, of lines of two other messages: the build remakes both.
changed=$("$tool" show 100 "$dat" | head -1)$'\n'$("$tool" show 110 "$dat" | head -1)
printf '|%s\n' "$(printf '%s\n' "$changed" | head -1)" "$(printf '%s\n' "$changed" | tail -1)" \
  > "$work/src/data/messages/254.txt"
build "with 254 changed"
[ "$("$tool" show 254 "$dat")" = "$changed" ] && ok "after changing, show 254 TAVIR.DAT is the new text" ||
  fail "show 254 after changing: $("$tool" show 254 "$dat" | head -1)"
# The program, with the rebuilt tables and file, shows every message as its text.
"$work/b/data-tool/message_data_test" --gtest_brief=1 > "$work/log" 2>&1 &&
  ok "the program shows every message as its text after changing" || { fail "message_data_test"; cat "$work/log"; }
seen=0
for hour in $(seq 0 23); do
  out=$(cd "$work/b" && faketime "2000-12-25 $hour:00:00" ./tavir /M /I < /dev/null | tail -n +3)
  [ "$out" = "$changed" ] && { seen=1; break; }
done
[ $seen -eq 1 ] && ok "the program shows the changed 254" || fail "the program never showed the changed 254"

# The text given back remakes them again.
cp "$source_dir/data/messages/254.txt" "$work/src/data/messages/254.txt"
build "with 254 added back"
[ "$("$tool" show 254 "$dat")" = "$original" ] && ok "after adding, show 254 gives its text" || fail "show 254 after adding"

[ "$failures" -eq 0 ] || echo "$failures failed"
finish "all rebuild checks passed"
