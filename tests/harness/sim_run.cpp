#include "tests/harness/sim_run.h"

#include "app/run.h"

int SimRun::run(const std::vector<std::string>& words) {
    std::vector<std::string> storage;
    storage.push_back("TAVIR");
    storage.insert(storage.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (auto& word : storage) argv.push_back(word.data());
    argv.push_back(nullptr);

    currentSimPc = this;
    resetProgramState();
    try {
        tavirMain(static_cast<int>(storage.size()), argv.data());  // ends by throwing from the simulated endProcess
    } catch (const RunEnded& end) {
        exitCode = end.outcome;
    }
    fault = runFault();
    return exitCode;
}

int SimRun::call(void (*piece)()) {
    currentSimPc = this;
    resetProgramState();
    try {
        piece();
        exitCode = -1;
    } catch (const RunEnded& end) {
        exitCode = end.outcome;
    }
    return exitCode;
}
