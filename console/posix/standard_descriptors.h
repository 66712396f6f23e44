// Descriptors 0, 1 and 2 as the program starts.
#pragma once

// Before any file is opened: each of descriptors 0, 1 and 2 that is closed
// gets /dev/null, so that no file the program opens later (the message file,
// the terminal) takes its place and is read as keys or written as output.
void openClosedStandardDescriptors();
