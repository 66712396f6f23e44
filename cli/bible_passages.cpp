// Running the Bible reader: found beside the program (a build folder) or
// in the install's libexec folder seen from there, with its output read
// through a pipe. The reader ends each passage with a NUL byte.
#include "cli/bible_passages.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/message_file_places.h"
#include "listings/terminal_style.h"

extern char** environ;

namespace {

constexpr char readerName[] = "tavir-bible";
constexpr int plainWidth = 80;

void say(const char* line) {
    fprintf(stderr, "tavir: %s\n", line);
}

#ifdef TAVIR_HAVE_BIBLE
// The reader's path, or empty when it is not where an install or a build puts it.
std::string readerPath() {
    places::PlaceInputs in = places::processInputs();
    char path[places::pathCapacity];
    for (const char* below : {"", TAVIR_READER_FROM_BIN "/"}) {
        if (places::besideProgram(in.programPath, below, readerName, path, sizeof path) && places::isExecutableFile(path)) {
            return path;
        }
    }
    return "";
}
#endif

}  // namespace

int passageWidth() {
    int columns = terminalColumns();
    return columns > 0 ? columns : plainWidth;
}

std::string bibleFromEnvironment() {
    const char* name = getenv("TAVIR_BIBLE");
    return name ? name : "";
}

PassageReading readPassages(const std::vector<std::string>& references, const std::string& bible, int width) {
    PassageReading result;
#ifndef TAVIR_HAVE_BIBLE
    (void)references, (void)bible, (void)width;
    say("this tavir was built without libsword: install libsword-dev and a Bible (sword-text-kjv), then build it again");
    return result;
#else
    std::string reader = readerPath();
    if (reader.empty()) {
        say("the Bible reader tavir-bible is not installed beside this tavir: install it with libsword and "
            "sword-text-kjv");
        return result;
    }
    std::string widthText = std::to_string(width);
    std::vector<const char*> words = {reader.c_str(), "--width", widthText.c_str()};
    if (!bible.empty()) {
        words.push_back("--bible");
        words.push_back(bible.c_str());
    }
    for (const std::string& r : references) words.push_back(r.c_str());
    words.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        say("no pipe to the Bible reader");
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    pid_t child;
    int spawned = posix_spawn(&child, reader.c_str(), &actions, nullptr, const_cast<char* const*>(words.data()),
                              environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string out;
    if (spawned == 0) {
        char buffer[4096];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
            if (n > 0) out.append(buffer, static_cast<size_t>(n));
            else if (errno != EINTR) break;
        }
    }
    close(pipeEnds[0]);
    if (spawned != 0) {
        say("the Bible reader tavir-bible could not be started");
        return result;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return result;  // it has said why
    for (size_t at = 0, end; (end = out.find('\0', at)) != std::string::npos; at = end + 1) {
        result.texts.push_back(out.substr(at, end - at));
    }
    result.read = result.texts.size() == references.size();
    if (!result.read) say("the Bible reader gave fewer passages than were asked for");
    return result;
#endif
}
