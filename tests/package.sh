#!/usr/bin/env bash
# The Debian package that cpack makes: its files under /usr, the manual
# pages compressed, and its dependencies found by dpkg-shlibdeps: the C
# library alone, since the programs link the C++ run-time in.
# Usage: package.sh BUILD_DIR
set -uo pipefail
command -v dpkg-deb > /dev/null || { echo "dpkg-deb is not installed: no package to check"; exit 77; }

build=$(cd "$1" && pwd)
source "$(dirname "$0")/script_helpers.sh"

if ! (cd "$build" && cpack -G DEB -B "$work" > "$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB failed"
  exit 1
fi
package=$(ls "$work"/tavir_*.deb 2>/dev/null)
[ -n "$package" ] || { echo "FAIL: no tavir_*.deb in: $(ls "$work")"; exit 1; }

dpkg-deb -c "$package" | awk '{ print $6 }' > "$work/contents.txt"
for file in usr/bin/tavir usr/bin/tavir-data usr/share/tavir/TAVIR.DAT usr/share/man/man1/tavir.1.gz \
  usr/share/man/man1/tavir-data.1.gz usr/share/doc/tavir/README.md; do
  grep -qx "\./$file" "$work/contents.txt" || fail "the package lacks $file"
done
depends=$(dpkg-deb -f "$package" Depends)
[[ "$depends" =~ ^libc6\ \(\>=\ [0-9.]+\)$ ]] || fail "the package depends on more than a C library version: $depends"

dpkg-deb -x "$package" "$work/root"
# Each program loads the C library alone (its own loader, ld-linux, is part of it).
for program in tavir tavir-data; do
  needed=$(objdump -p "$work/root/usr/bin/$program" | awk '$1 == "NEEDED" { print $2 }' | grep -v -e '^libc\.so\.' -e '^ld-linux')
  [ -z "$needed" ] || fail "the packaged $program loads more than the C library: $needed"
done

# The manual as packaged still formats cleanly.
out=$(zcat "$work/root/usr/share/man/man1/tavir.1.gz" | groff -man -ww -z 2>&1)
[ -z "$out" ] || fail "the packaged tavir.1: $out"

finish "$(basename "$package"): $depends"
