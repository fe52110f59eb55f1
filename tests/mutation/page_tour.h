// Shows pages to which damaged values have come, since these index lists and size pictures by them.
#pragma once

#include "core/printer/user_interface.h"
#include "host/stand_ins/demo.h"
#include "support/ui_driver.h"

// Cancels every message box at once: which of them damaged values bring up cannot be foreseen.
class CancelledMessages : NonCopyable {
public:
    CancelledMessages();

private:
    ImportPatch patch;
};

// Gives each dialog that opens some ticks of its timer without waiting for them, and closes it.
class HurriedDialogs : NonCopyable {
public:
    HurriedDialogs();
    ~HurriedDialogs() { UnhookWindowsHookEx(hook); }

private:
    HHOOK hook;
};

// Declare it before the Driver.
class PageTour : NonCopyable {
public:
    PageTour() { UseDemo(standIns); }

    // Opens each page in turn.
    void ShowDocumentPages(Driver& driver);
    // Selects every font, and opens its dialog.
    void ShowFonts(Driver& driver);

private:
    StandIns standIns;
    CancelledMessages messages;
    UiDriver ui;
};
