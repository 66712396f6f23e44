#!/usr/bin/env bash
# An install into a temporary prefix through DESTDIR, and runs of the
# installed program from a folder with no message file and no terminal:
# it finds its TAVIR.DAT under PREFIX/share/tavir, and /F looks nowhere else.
# Usage: install_run.sh BUILD_DIR SOURCE_DIR
set -uo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
source "$(dirname "$0")/script_helpers.sh"

if ! DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/tavir > "$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install failed"
  exit 1
fi
prefix="$work/stage/opt/tavir"
for file in bin/tavir bin/tavir-data share/tavir/TAVIR.DAT share/man/man1/tavir.1 share/man/man1/tavir-data.1 \
  share/doc/tavir/README.md; do
  [ -f "$prefix/$file" ] || fail "the install lacks $file"
done

# The reference lines that open the devotional messages: a run that shows
# a message shows one of them on a line of its own.
for source in "$source_dir"/data/messages/*.txt; do
  case "$(basename "$source")" in 000.txt | 001.txt) ;; *) head -n 1 "$source" ;; esac
done > "$work/references.txt"

mkdir -p "$work/elsewhere" "$work/home"
# run PROGRAM WORD...: from the unrelated folder, in a session of its own
# (no controlling terminal), keys from /dev/null, a clean environment.
run() {
  (cd "$work/elsewhere" && env -i PATH="$PATH" HOME="$work/home" ${XDG:+XDG_DATA_HOME="$XDG"} \
    setsid "$@" < /dev/null > "$work/out.txt" 2>&1)
}

run "$prefix/bin/tavir" /M /D /I
code=$?
{ [ "$code" = 0 ] && grep -qxF -f "$work/references.txt" "$work/out.txt"; } ||
  fail "the installed tavir /M /D /I: exit $code, and no message in: $(cat "$work/out.txt")"

run "$prefix/bin/tavir" /M /D /I /Fmissing
code=$?
{ [ "$code" = 1 ] && grep -qxF "Unable to open message file" "$work/out.txt"; } ||
  fail "the installed tavir with /Fmissing: exit $code, output: $(cat "$work/out.txt")"

# The build folder's program finds the file beside it.
run "$build/tavir" /M /D /I
code=$?
{ [ "$code" = 0 ] && grep -qxF -f "$work/references.txt" "$work/out.txt"; } ||
  fail "build/tavir from another folder: exit $code, output: $(cat "$work/out.txt")"

# A user's own file comes before the installed one: here a damaged one.
mkdir -p "$work/xdg/tavir"
printf 'x' > "$work/xdg/tavir/TAVIR.DAT"
XDG="$work/xdg" run "$prefix/bin/tavir" /M /D /I
code=$?
{ [ "$code" = 1 ] && grep -qxF "Message file data error" "$work/out.txt"; } ||
  fail "a file in XDG_DATA_HOME is not the one taken: exit $code, output: $(cat "$work/out.txt")"

run "$prefix/bin/tavir" --version
grep -qx "tavir [0-9]*\.[0-9]*\.[0-9]*" "$work/out.txt" || fail "--version printed: $(cat "$work/out.txt")"
run "$prefix/bin/tavir" --help
code=$?
{ [ "$code" = 0 ] && [ "$(head -n 1 "$work/out.txt")" = "usage: tavir [switch ...]" ]; } ||
  fail "--help: exit $code, output: $(cat "$work/out.txt")"
# An answer that cannot be written is a failure, and says so by its exit code.
"$prefix/bin/tavir" --help > /dev/full
code=$?
[ "$code" = 1 ] || fail "--help to a full disk: exit $code"
# Only as the one word: after another it is a bad word like any other.
run "$prefix/bin/tavir" /M --help
code=$?
{ [ "$code" = 1 ] && grep -qxF "Invalid Parameter" "$work/out.txt"; } || fail "/M --help: exit $code, output: $(cat "$work/out.txt")"

finish "installed under a DESTDIR, the program runs from any folder"
