# Sourced by the test scripts: a scratch folder removed at the end, fail
# MESSAGE to count a failure, and finish MESSAGE to end with the verdict.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

finish() {
  [ "$failures" -eq 0 ] && echo "ok: $1"
  exit $((failures == 0 ? 0 : 1))
}
