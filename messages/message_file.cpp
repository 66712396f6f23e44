// STAND-IN until the message store lands: opens the file, shows nothing.
#include "messages/message_file.h"

#include "app/settings.h"
#include "console/exit.h"
#include "console/platform.h"
#include "console/screen.h"
#include "messages/renderer.h"

constinit int16_t bytesRead = 0;

void openMessageFile() {
    if (!platform::openFile(settings.messageFileName)) {
        putString("Unable to open message file\n");
        exitProgram(1);
    }
}

void showMessage(int16_t) { beginMessageText(); }
int16_t readWordNumber() { return 0; }
