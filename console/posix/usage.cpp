// The answers to --help and --version.
#include "console/posix/usage.h"

#include <string.h>
#include <unistd.h>

#include "console/posix/write_all.h"

// Every switch the parser takes has a row here that begins "  " and the
// switch; a test holds the two together.
const char usageText[] =
    "usage: tavir [switch ...]\n"
    "       tavir -h | --help | --version\n"
    "\n"
    "Shows today's feast and a devotional message chosen by the church year,\n"
    "a random message after a key press, or, with no switch, the help pages.\n"
    "Switches are single words, letters in either case:\n"
    "\n"
    "  /?             show the help pages (the default)\n"
    "  /M             show one message: today's, by the church year (1993 to 2013)\n"
    "  /D             with /M: a random message after a key press, in any year\n"
    "  /Y             with /M: the church year of any year from 1583 to 9999\n"
    "  /Tyyyy-mm-dd   with /M: that day in place of today\n"
    "  /W             after the message, wait for a key instead of pausing\n"
    "  /I             no pause after the message\n"
    "  /Fname         read the messages from file name (default TAVIR.DAT)\n"
    "  !Lname         greet you by name after the message; !L alone asks for it\n"
    "  !Mn            the pause's fixed part, n seconds (0 to 9, default 2)\n"
    "  !Nn            pause seconds added per message line (0 to 9, default 2)\n"
    "\n"
    "In bash and zsh, quote the ! switches: tavir /M '!Ljohn'.\n"
    "\n"
    "To a file or a pipe, standard output gets the text alone, and errors go to\n"
    "standard error; after an error, a line on standard error says what was\n"
    "wrong. A terminal narrower than 80 columns gets its lines folded. For a\n"
    "light background set TAVIR_BACKGROUND=light, where COLORFGBG does not tell.\n"
    "\n"
    "Without /F, TAVIR.DAT is looked for in the current folder, then in\n"
    "$XDG_DATA_HOME/tavir (or ~/.local/share/tavir), then in the program's own\n"
    "folder, then in ../share/tavir from there. See tavir(1).\n";

int answerUsageWords(int argc, char** argv) {
    if (argc != 2) return -1;
    const char* answer = nullptr;
    if (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0) answer = usageText;
    else if (strcmp(argv[1], "--version") == 0) answer = "tavir " TAVIR_VERSION "\n";
    else return -1;
    return writeAll(STDOUT_FILENO, answer, strlen(answer)) ? 0 : 1;
}
