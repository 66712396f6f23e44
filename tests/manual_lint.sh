#!/usr/bin/env bash
# The manual pages format without a single warning, under groff and, when
# it is installed, under mandoc's stricter lint.
# Usage: manual_lint.sh MAN_DIR
set -uo pipefail
failures=0
for page in "$1"/*.1; do
  out=$(groff -man -ww -z "$page" 2>&1) || failures=$((failures + 1))
  [ -n "$out" ] && { echo "groff, $(basename "$page"):"; echo "$out"; failures=$((failures + 1)); }
  if command -v mandoc > /dev/null; then
    out=$(mandoc -T lint -W warning "$page" 2>&1) || failures=$((failures + 1))
    [ -n "$out" ] && { echo "mandoc, $(basename "$page"):"; echo "$out"; failures=$((failures + 1)); }
  fi
done
[ "$failures" -eq 0 ] && echo "ok: every page formats with no warning"
[ "$failures" -eq 0 ]
