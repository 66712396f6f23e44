#!/usr/bin/env bash
# Every word of the message texts is US English, or a proper name (or a
# switch of the help pages) listed in data/proper_names.txt.
# Usage: spelling.sh SOURCE_DIR
set -euo pipefail
top=$(cd "$1" && pwd)
unknown=$(cat "$top"/data/messages/*.txt | hunspell -d en_US -l | sort -u | comm -23 - <(sort -u "$top/data/proper_names.txt"))
if [ -n "$unknown" ]; then
  echo "words that are neither US English nor listed proper names:"
  for word in $unknown; do
    echo "  $word: $(cd "$top/data/messages" && grep -lw -- "$word" ./*.txt | tr '\n' ' ')"
  done
  exit 1
fi
echo "spelling: every word known"
