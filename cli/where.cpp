// The search for the message file, made as a run makes it, and told.
#include "cli/where.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "cli/appended_text.h"
#include "cli/message_file_places.h"
#include "cli/remake_command.h"
#include "console/platform.h"
#include "console/posix/write_all.h"
#include "messages/message_file.h"

namespace where {
namespace {

const char* whyPassedOver(int16_t reason) {
    switch (reason) {
    case ENOENT:
        return "missing";
    case EISDIR:
    case places::notRegularFile:
        return "not a regular file";
    case madeForAnotherBuild:
        return otherBuildReason;
    default:
        return strerror(reason);
    }
}

}  // namespace

void compose(const MessageFileSearch& search, const Fault& found, char* out, size_t capacity) {
    AppendedText text{out, capacity};
    const platform::FilesTried& tried = search.names;
    const char* last = tried.count > 0 ? tried.file[tried.count - 1].name : "";
    switch (found.kind) {
    case FaultKind::none:
        text.add("%s\n", last);
        break;
    case FaultKind::wrongFileLength:
        text.add("%s, which a run finds damaged: Message file data error\n", last);
        break;
    case FaultKind::otherBuild:
        text.add("no message file made for this version of TAVIR; make your own again with: %s FILE\n",
                 remakeCommand);
        break;
    default:
        text.add("no message file found: Unable to open message file\n");
        break;
    }
    text.add("looked for, in order:\n");
    for (int i = 0; i < tried.count; ++i) {
        const platform::FileTried& t = tried.file[i];
        if (t.reason != 0) {
            text.add("  %s: %s\n", t.name, whyPassedOver(t.reason));
        } else if (found.kind == FaultKind::wrongFileLength) {
            text.add("  %s: %ld bytes long, not %ld\n", t.name, static_cast<long>(search.length),
                     static_cast<long>(messageFileLength));
        } else {
            text.add("  %s: used\n", t.name);
        }
    }
}

int answerWhere(int argc, char** argv) {
    if (argc != 2 || strcmp(argv[1], "--where") != 0) return -1;
    Fault found = openMessageFile("TAVIR.DAT", false);
    platform::closeAllFiles();
    static char lines[platform::filesTriedCapacity * (places::pathCapacity + 100) + 200];
    compose(messageFileSearch(), found, lines, sizeof lines);
    if (!writeAll(STDOUT_FILENO, lines, strlen(lines))) return 1;
    return found ? 1 : 0;
}

}  // namespace where
