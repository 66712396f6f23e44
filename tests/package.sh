#!/usr/bin/env bash
# The Debian package that cpack makes: its files under /usr, the manual
# pages compressed, its dependencies found by dpkg-shlibdeps (the C library
# alone, since the programs link the C++ run-time in), the copyright file
# and the change log; lintian's verdict; the same package byte for byte
# from a second build folder; and the source tarball, which builds.
# Usage: package.sh BUILD_DIR
set -uo pipefail
command -v dpkg-deb > /dev/null || { echo "dpkg-deb is not installed: no package to check"; exit 77; }

build=$(cd "$1" && pwd)
source "$(dirname "$0")/script_helpers.sh"

# make_package BUILD_DIR OUT_DIR: cpack's .deb of that build, in OUT_DIR.
make_package() {
  mkdir -p "$2"
  if ! (cd "$1" && cpack -G DEB -B "$2" > "$2/cpack.log" 2>&1); then
    cat "$2/cpack.log"
    echo "FAIL: cpack -G DEB failed in $1"
    exit 1
  fi
  ls "$2"/tavir_*.deb 2>/dev/null || { echo "FAIL: no tavir_*.deb in: $(ls "$2")"; exit 1; }
}
package=$(make_package "$build" "$work/first")

dpkg-deb -c "$package" | awk '{ print $6 }' > "$work/contents.txt"
for file in usr/bin/tavir usr/bin/tavir-data usr/share/tavir/TAVIR.DAT usr/share/man/man1/tavir.1.gz \
  usr/share/man/man1/tavir-data.1.gz usr/share/doc/tavir/README.md usr/share/doc/tavir/copyright \
  usr/share/doc/tavir/changelog.gz usr/share/doc/tavir/HACKING.md usr/share/doc/tavir/doc/screen.png; do
  grep -qx "\./$file" "$work/contents.txt" || fail "the package lacks $file"
done
depends=$(dpkg-deb -f "$package" Depends)
[[ "$depends" =~ ^libc6\ \(\>=\ [0-9.]+\)$ ]] || fail "the package depends on more than a C library version: $depends"

dpkg-deb -x "$package" "$work/root"
doc="$work/root/usr/share/doc/tavir"
# Each program loads the C library alone (its own loader, ld-linux, is part of it).
for program in tavir tavir-data; do
  needed=$(objdump -p "$work/root/usr/bin/$program" | awk '$1 == "NEEDED" { print $2 }' | grep -v -e '^libc\.so\.' -e '^ld-linux')
  [ -z "$needed" ] || fail "the packaged $program loads more than the C library: $needed"
done

# The manual as packaged still formats cleanly.
out=$(zcat "$work/root/usr/share/man/man1/tavir.1.gz" | groff -man -ww -z 2>&1)
[ -z "$out" ] || fail "the packaged tavir.1: $out"

# The change log's newest release is the package's version, and the
# copyright file holds the licence's own words.
version=$(dpkg-deb -f "$package" Version)
first=$(zcat "$doc/changelog.gz" | head -n 1)
[ "$first" = "tavir ($version) unstable; urgency=medium" ] || fail "the change log begins: $first"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$doc/copyright" ||
  fail "the copyright file is not in the machine-readable format"
grep -qF ' Permission is hereby granted, free of charge' "$doc/copyright" || fail "the copyright file lacks the licence"

# lintian, as pedantic as it goes: no error, no warning, and none of the
# tags for hardening, spelling or sections the programs need not carry.
if command -v lintian > /dev/null; then
  lintian --pedantic -I "$package" > "$work/lintian.txt" 2> "$work/lintian.err"
  # A "misspelling" with capitals inside it ("tHIk") is a run of machine code
  # that happens to read as letters, not a word of ours: it changes with
  # every change of the code, so it is left out.
  if grep -E '^[EW]: |hardening-|binary-has-unneeded-section|spelling-error-in-[a-z-]* [A-Za-z]?[a-z]* ' \
    "$work/lintian.txt"; then
    fail "lintian has the tags above"
  fi
  grep -vq 'running with root privileges' "$work/lintian.err" && { cat "$work/lintian.err"; fail "lintian did not run cleanly"; }
else
  fail "lintian is not installed (scripts/setup installs it)"
fi

# Reproducible: a second package of this build a few seconds later, and
# the package of a second build folder, are this package byte for byte.
sleep 2
again=$(make_package "$build" "$work/again")
cmp -s "$package" "$again" || fail "a second cpack of one build gives another package"
# The other builds are configured as this one, without the tests.
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
same_options=(-DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)"
  -DCMAKE_CXX_COMPILER="$(cache CMAKE_CXX_COMPILER)" -DTAVIR_STATIC="$(cache TAVIR_STATIC)")
if cmake -S "$(cache CMAKE_HOME_DIRECTORY)" -B "$work/second" "${same_options[@]}" > "$work/second.log" 2>&1 &&
   cmake --build "$work/second" -j 2 >> "$work/second.log" 2>&1; then
  second=$(make_package "$work/second" "$work/second-package")
  cmp -s "$package" "$second" || fail "a second build folder gives another package"
else
  cat "$work/second.log"
  fail "the second build folder does not build"
fi

# The source tarball: the tree without its build folders, which builds the
# program, the same program as this build's, from wherever it is unpacked.
if (cd "$build" && cpack --config CPackSourceConfig.cmake -B "$work/source" > "$work/source.log" 2>&1); then
  tarball="$work/source/tavir-$version.tar.gz"
  tar -tzf "$tarball" > "$work/source-contents.txt" || fail "no tarball $tarball"
  for file in LICENSE CHANGELOG.md CMakeLists.txt data/messages/254.txt; do
    grep -qx "tavir-$version/$file" "$work/source-contents.txt" || fail "the source tarball lacks $file"
  done
  grep -E "^tavir-$version/(build[^/]*|\.git)(/|$)" "$work/source-contents.txt" | head -3 | sed 's/^/in the tarball: /'
  grep -qE "^tavir-$version/(build[^/]*|\.git)(/|$)" "$work/source-contents.txt" &&
    fail "the source tarball holds build folders or git's files"
  mkdir -p "$work/unpacked"
  tar -C "$work/unpacked" -xzf "$tarball"
  if cmake -S "$work/unpacked/tavir-$version" -B "$work/unpacked/b" "${same_options[@]}" > "$work/unpacked.log" 2>&1 &&
     cmake --build "$work/unpacked/b" -j 2 --target tavir >> "$work/unpacked.log" 2>&1; then
    cmp -s "$build/tavir" "$work/unpacked/b/tavir" || fail "the program built from the tarball differs from this build's"
  else
    cat "$work/unpacked.log"
    fail "the source tarball does not build"
  fi
else
  cat "$work/source.log"
  fail "cpack of the source tarball failed"
fi

finish "$(basename "$package"): $depends"
