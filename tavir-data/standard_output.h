// The tool's standard output, which a failed write must not leave looking
// like a success.
#pragma once

// At the start of main: a closed descriptor 0, 1 or 2 gets /dev/null, so
// that no file the tool opens takes its place; and an exit after output
// to standard output was lost (a full disk, a closed descriptor) says so
// and has exit status 1.
void guardStandardOutput();
