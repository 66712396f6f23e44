// Terminal set-up and restore. Escape sequences used (VT100/xterm):
//   ESC[?7l / ESC[?7h      auto-wrap off / on
//   ESC[?1049h / ESC[?1049l alternate screen on / off
//   ESC[2J ESC[H           clear, cursor home
//   ESC[nC ESC[nA ESC[nB   cursor forward, up, down
//   ESC[0;..m              colours (SGR)
#include "console/posix/terminal.h"

#include <errno.h>
#include <fcntl.h>

#include <initializer_list>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "console/platform.h"
#include "console/posix/video_colour.h"
#include "console/posix/write_all.h"

namespace terminal {
namespace {

struct TerminalState {
    bool begun = false;
    int fd = -1;              // /dev/tty, or -1
    bool dumb = false;        // TERM=dumb: no escape sequences at all
    bool noColour = false;    // NO_COLOR set
    bool light = false;       // a light background (TAVIR_BACKGROUND, COLORFGBG)
    termios saved{};          // as found
    termios raw{};            // as used during the run
    bool rawSet = false;
    bool alternate = false;   // in the alternate screen
    bool autoWrapOff = false;
    int width = platform::screenColumns;  // until the terminal tells its own
    int height = platform::screenRows;
    char out[4096];
    size_t used = 0;
};

TerminalState state;
int standardOutputErrno = 0;  // the error of the first write to standard output that failed; 0: none failed
volatile sig_atomic_t sizeChanged = 0;  // SIGWINCH came: the size is asked for again
int sizeChanges = 0;                    // how many times the size was found changed

// Nowhere to write means nothing more can be shown; for standard output it
// is remembered, for the exit code.
void writeOut(int fd, const char* bytes, size_t n) {
    if (!writeAll(fd, bytes, n) && fd == STDOUT_FILENO) {
        if (standardOutputErrno == 0) standardOutputErrno = errno != 0 ? errno : EIO;
    }
}

int outputFd() {
    return state.fd >= 0 ? state.fd : STDOUT_FILENO;
}

// Only async-signal-safe calls: it also runs from the signal handler.
void restoreNow() {
    if (state.fd < 0) return;
    const char* undo = "\x1b[0m\x1b[?7h";
    if (!state.dumb) {
        if (state.autoWrapOff) writeOut(state.fd, undo, strlen(undo));
        if (state.alternate) writeOut(state.fd, "\x1b[?1049l", 8);
    }
    state.autoWrapOff = false;
    state.alternate = false;
    if (state.rawSet) tcsetattr(state.fd, TCSANOW, &state.saved);
    state.rawSet = false;
}

// Only resets the terminal: what waits in the output buffer may stop in the
// middle of an escape sequence, so it is dropped. A line break keeps the
// shell's prompt off the text on the screen.
void onSignal(int signal) {
    if (state.fd >= 0) writeOut(state.fd, "\r\n", 2);
    restoreNow();
    ::signal(signal, SIG_DFL);
    raise(signal);  // delivered as the handler returns, and ends the process
}

void catchSignal(int signal, void (*handler)(int), int flags = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

void applyRunSettings(bool alternate, bool autoWrapOff) {
    tcsetattr(state.fd, TCSANOW, &state.raw);
    state.rawSet = true;
    if (autoWrapOff) writeOut(state.fd, "\x1b[?7l", 5);
    if (alternate) writeOut(state.fd, "\x1b[?1049h", 8);
    state.autoWrapOff = autoWrapOff;
    state.alternate = alternate;
}

// A stop (Ctrl-Z from another terminal, or a background run touching the
// terminal) gives the terminal back to the shell, and takes it again when
// the run is continued.
void onStop(int signal) {
    int savedErrno = errno;
    bool alternate = state.alternate;
    bool autoWrapOff = state.autoWrapOff;
    restoreNow();
    ::signal(signal, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, signal);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(signal);  // the process stops here until it is continued
    catchSignal(signal, onStop);
    if (state.fd >= 0) applyRunSettings(alternate, autoWrapOff);
    errno = savedErrno;
}

void onSizeChange(int) {
    sizeChanged = 1;
}

// The terminal's size as it tells it now; kept as it was when it cannot tell.
void readSize() {
    winsize size{};
    if (ioctl(state.fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return;
    int height = size.ws_row > 0 ? size.ws_row : platform::screenRows;
    if (size.ws_col != state.width || height != state.height) ++sizeChanges;
    state.width = size.ws_col;
    state.height = height;
}

// A window made narrower or wider while the run waits: what is drawn next
// is drawn for its new size.
void followSize() {
    if (state.fd < 0 || sizeChanged == 0) return;
    sizeChanged = 0;
    readSize();
}

// A signal the caller ignored (nohup, trap "" INT) stays ignored.
bool ignoredAtStart(int signal) {
    struct sigaction found {};
    return sigaction(signal, nullptr, &found) == 0 && found.sa_handler == SIG_IGN;
}

void catchSignals() {
    // Every signal whose default is to end the process, but the crash signals,
    // which a debugger or sanitizer must see as they are.
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ,
                  SIGPIPE})
        if (!ignoredAtStart(s)) catchSignal(s, onSignal);
    for (int s : {SIGTSTP, SIGTTIN, SIGTTOU})
        if (!ignoredAtStart(s)) catchSignal(s, onStop);
    catchSignal(SIGWINCH, onSizeChange, SA_RESTART);
}

// A pipe or a file on standard output gets plain text, with the keys from
// standard input, even when there is a terminal to draw on: what the run
// shows is meant for where its output goes.
bool drawsOnTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

}  // namespace

void begin() {
    if (state.begun) return;
    state.begun = true;
    const char* term = getenv("TERM");
    state.dumb = term != nullptr && strcmp(term, "dumb") == 0;
    const char* noColour = getenv("NO_COLOR");
    state.noColour = noColour != nullptr && *noColour != '\0';  // set and not empty
    state.light = backgroundIsLight(getenv("TAVIR_BACKGROUND"), getenv("COLORFGBG"));
    if (!drawsOnTerminal()) return;
    state.fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (state.fd < 0) return;
    if (tcgetattr(state.fd, &state.saved) != 0) {
        close(state.fd);
        state.fd = -1;
        return;
    }
    catchSignals();
    readSize();  // after SIGWINCH is caught, so that no change is missed
    sizeChanges = 0;
    state.raw = state.saved;
    state.raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
    state.raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);  // a line feed only moves down
    state.raw.c_cflag |= CS8;
    state.raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
    state.raw.c_cc[VMIN] = 1;
    state.raw.c_cc[VTIME] = 0;
    // TCSANOW, not TCSAFLUSH: keys typed before the run stay in the buffer.
    tcsetattr(state.fd, TCSANOW, &state.raw);
    state.rawSet = true;
    if (!state.dumb) {
        write("\x1b[?7l");
        state.autoWrapOff = true;
    }
}

bool hasTerminal() {
    begin();
    return state.fd >= 0;
}

bool escapes() {
    begin();
    return state.fd >= 0 && !state.dumb;
}

bool colourOutput() {
    return escapes() && !state.noColour;
}

bool lightBackground() {
    begin();
    return state.light;
}

int columns() {
    begin();
    followSize();
    return state.width;
}

int rows() {
    begin();
    followSize();
    return state.height;
}

int sizeChangeCount() {
    begin();
    followSize();
    return sizeChanges;
}

int inputFd() {
    begin();
    return state.fd >= 0 ? state.fd : STDIN_FILENO;
}

void write(const char* bytes, size_t n) {
    if (state.used + n > sizeof state.out) flush();
    if (n > sizeof state.out) {
        writeOut(outputFd(), bytes, n);
        return;
    }
    memcpy(state.out + state.used, bytes, n);
    state.used += n;
}

void write(const char* text) {
    write(text, strlen(text));
}

void flush() {
    writeOut(outputFd(), state.out, state.used);
    state.used = 0;
}

bool signalKeysAtStart() {
    begin();
    return state.fd >= 0 && (state.saved.c_lflag & ISIG) != 0;
}

void setSignalKeys(bool on) {
    begin();
    if (!state.rawSet) return;
    if (on) state.raw.c_lflag |= ISIG;
    else state.raw.c_lflag &= ~static_cast<tcflag_t>(ISIG);
    tcsetattr(state.fd, TCSANOW, &state.raw);
}

void letInterruptEndRun() {
    begin();
    if (!state.rawSet || (state.saved.c_lflag & ISIG) == 0) return;  // stty -isig stays so
    state.raw.c_lflag |= ISIG;
    state.raw.c_cc[VQUIT] = _POSIX_VDISABLE;
    state.raw.c_cc[VSUSP] = _POSIX_VDISABLE;
    tcsetattr(state.fd, TCSANOW, &state.raw);
}

void enterAlternateScreen() {
    if (!escapes()) return;
    if (!state.alternate) write("\x1b[?1049h");
    state.alternate = true;
    write("\x1b[0m\x1b[2J\x1b[H");
}

void leaveAlternateScreen() {
    if (!escapes() || !state.alternate) return;
    write("\x1b[0m\x1b[?1049l");
    state.alternate = false;
}

void restore() {
    flush();
    restoreNow();
}

bool standardOutputFailed() {
    return standardOutputErrno != 0;
}

int standardOutputError() {
    return standardOutputErrno;
}

}  // namespace terminal
