#include "tests/harness/sim_run.h"

#include <setjmp.h>

#include "app/run.h"

namespace {

jmp_buf runEnd;
int runOutcome = 0;

[[noreturn]] void endTheRun(int outcome) {
    runOutcome = outcome;
    longjmp(runEnd, 1);
}

// Kept apart from the caller's containers: nothing here lives across longjmp.
// The core holds no destructors, so leaving it by longjmp skips nothing.
void runProgram(int argc, char** argv) {
    if (setjmp(runEnd) == 0) tavirMain(argc, argv);
}

bool runPiece(void (*piece)()) {
    if (setjmp(runEnd) != 0) return false;
    piece();
    return true;
}

}  // namespace

int SimRun::run(const std::vector<std::string>& words) {
    std::vector<std::string> storage;
    storage.push_back("TAVIR");
    storage.insert(storage.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (auto& word : storage) argv.push_back(word.data());
    argv.push_back(nullptr);

    currentSimPc = this;
    onEnd = endTheRun;
    resetProgramState();
    runProgram(static_cast<int>(storage.size()), argv.data());
    exitCode = runOutcome;
    return exitCode;
}

int SimRun::call(void (*piece)()) {
    currentSimPc = this;
    onEnd = endTheRun;
    resetProgramState();
    exitCode = runPiece(piece) ? -1 : runOutcome;
    return exitCode;
}
