#!/usr/bin/env bash
# Deleting and adding message texts in a build tree: the next build remakes
# TAVIR.DAT and the tables, so that tavir-data and the program agree with the
# texts. Works on a copy of the source tree. Usage: message_rebuild.sh SOURCE_DIR
set -uo pipefail

source_dir=$(cd "$1" && pwd)
. "$(dirname "$0")/script_helpers.sh"
ok() { echo "ok: $*"; }
placeholder="This message has not been written yet."
export ASAN_OPTIONS=verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}

mkdir "$work/src"
tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/src" -xf -
build() { cmake --build "$work/b" -j "$(nproc)" --target tavir tavir-data message_data_test > "$work/log" 2>&1 || cat "$work/log"; }
cmake -S "$work/src" -B "$work/b" > /dev/null && build || { echo "FAIL: the copy does not build"; exit 1; }
tool="$work/b/tavir-data"
dat="$work/b/TAVIR.DAT"
original=$("$tool" show 254 "$dat")
[ "$original" != "$placeholder" ] || fail "message 254 has a text to delete"

# 254 is shown on Christmas Day; 5 repeats 4, so it follows 4's text.
rm "$work/src/data/messages/254.txt" "$work/src/data/messages/004.txt"
build
for n in 254 4 5; do
  [ "$("$tool" show $n "$dat")" = "$placeholder" ] && ok "after deleting, show $n TAVIR.DAT is the placeholder" ||
    fail "show $n after deleting: $("$tool" show $n "$dat" | head -1)"
done
# The program, with the rebuilt tables and file, shows every message as its
# text or the placeholder.
"$work/b/data-tool/message_data_test" --gtest_brief=1 > "$work/log" 2>&1 &&
  ok "the program shows every message as its text after deleting" || { fail "message_data_test"; cat "$work/log"; }
seen=0
for hour in $(seq 0 23); do
  out=$(cd "$work/b" && faketime "2000-12-25 $hour:00:00" ./tavir /M /I < /dev/null | tail -n +3)
  [ "$out" = "$placeholder" ] && { seen=1; break; }
done
[ $seen -eq 1 ] && ok "the program shows the placeholder for 254" || fail "the program never showed the placeholder"

# Adding the text back remakes them again.
cp "$source_dir/data/messages/254.txt" "$work/src/data/messages/254.txt"
build
[ "$("$tool" show 254 "$dat")" = "$original" ] && ok "after adding, show 254 gives its text" || fail "show 254 after adding"

[ "$failures" -eq 0 ] || echo "$failures failed"
finish "all rebuild checks passed"
