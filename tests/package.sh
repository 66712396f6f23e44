#!/usr/bin/env bash
# The Debian package that cpack makes: its files under /usr, the manual
# pages compressed, and its dependencies found by dpkg-shlibdeps. The
# program itself loads the C library only: it links the C++ run-time in.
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
grep -q 'libc6 (>=' <<< "$depends" || fail "the dependencies name no C library version: $depends"

dpkg-deb -x "$package" "$work/root"
# (the C library's own loader, ld-linux, belongs to it.)
needed=$(objdump -p "$work/root/usr/bin/tavir" | awk '$1 == "NEEDED" { print $2 }' | grep -v -e '^libc\.so\.' -e '^ld-linux')
[ -z "$needed" ] || fail "the packaged tavir loads more than the C library: $needed"

# The manual as packaged still formats cleanly.
out=$(zcat "$work/root/usr/share/man/man1/tavir.1.gz" | groff -man -ww -z 2>&1)
[ -z "$out" ] || fail "the packaged tavir.1: $out"

finish "$(basename "$package"): $depends"
