#!/usr/bin/env bash
# An install into a temporary prefix through DESTDIR, and runs of the
# installed program from a folder with no message file and no terminal:
# it finds its TAVIR.DAT under PREFIX/share/tavir, with /proc or without,
# and /F looks nowhere else.
# Usage: install_run.sh BUILD_DIR SOURCE_DIR INSTALLED_DATA_DIR
#   (INSTALLED_DATA_DIR: the data folder the build was configured to install, DATADIR/tavir)
set -uo pipefail

build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
installed_data=$3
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

# Without /proc (a chroot, a small container) the program cannot ask where
# it is. Started by a path, it looks beside the folder of that path; started
# through PATH, in the data folder it was built to be installed in. Each run
# is in a mount namespace of its own, with an empty /proc and that folder
# made afresh, holding a good file, a damaged one, or none.
if unshare -r -m true 2> /dev/null; then
  namespace=(unshare -r -m)
elif unshare -m true 2> /dev/null; then
  namespace=(unshare -m)
else
  namespace=()
  echo "skipped: the runs without /proc, for want of a mount namespace"
fi
# no_proc INSTALLED PROGRAM WORD...: INSTALLED is good, damaged or none.
no_proc() {
  local installed=$1; shift
  "${namespace[@]}" bash -c '
    folder=$1 installed=$2 prefix=$3 work=$4; shift 4
    base=$folder
    while [ ! -d "$base" ]; do base=$(dirname "$base"); done
    [ "$base" != / ] || { echo "no folder to cover for $folder"; exit 99; }
    mount -t tmpfs none /proc && mount -t tmpfs none "$base" && mkdir -p "$folder" || exit 99
    case $installed in
      good) cp "$prefix/share/tavir/TAVIR.DAT" "$folder/" ;;
      damaged) printf x > "$folder/TAVIR.DAT" ;;
    esac
    cd "$work/elsewhere" &&
      exec env -i PATH="$prefix/bin:$PATH" HOME="$work/home" setsid "$@" < /dev/null > "$work/out.txt" 2>&1
  ' no_proc "$installed_data" "$installed" "$prefix" "$work" "$@"
}
if [ ${#namespace[@]} -gt 0 ]; then
  # INSTALLED HOW THE PROGRAM IS STARTED  the exit code
  while read -r installed program code; do
    no_proc "$installed" "$program" /M /D /I
    got=$?
    if [ "$code" = 0 ]; then
      { [ "$got" = 0 ] && grep -qxF -f "$work/references.txt" "$work/out.txt"; } ||
        fail "without /proc, $program with the installed folder $installed: exit $got, output: $(cat "$work/out.txt")"
    else
      { [ "$got" = 1 ] && grep -qxF "Unable to open message file" "$work/out.txt"; } ||
        fail "without /proc, $program with no file to find: exit $got, output: $(cat "$work/out.txt")"
    fi
  done << END
damaged $prefix/bin/tavir 0
damaged ../stage/opt/tavir/bin/tavir 0
good tavir 0
none tavir 1
END
fi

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
