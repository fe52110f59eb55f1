// Plays the 16-bit driver of Windows 9x: the channel window, and the printer's Properties sheet. See docs/bridge.md.
#pragma once

#include <functional>
#include <vector>

#include "core/library/array.h"
#include "core/library/handles.h"

// One at a time, on the thread that calls X16_DocumentProperties.
class Driver16StandIn : NonCopyable {
public:
    static constexpr char kChannelId[] = "Channel 7";

    struct Message {
        UINT number;  // Above WM_USER.
        WPARAM value;
        bool operator==(const Message&) const = default;
    };

    explicit Driver16StandIn(const OString& printer);
    ~Driver16StandIn();

    // The window of the application that asked for the sheet.
    HWND GetOwner() const { return owner; }
    // Null unless the Properties sheet is open.
    HWND GetSheet() const { return sheet; }
    // "DevMode 32"; empty when there is none.
    ByteBuffer GetEditedDevMode() const;

    // What it answers the request with.
    OString printerName;
    ByteBuffer devMode;
    bool editsDefaults = false;
    bool advancedSetup = false;
    bool properties = false;

    // The Properties sheet has these pages, and then one for each frame that the library publishes.
    StringArray ownPages = {"General", "Details", "Color Management"};
    std::function<void()> onSheetOpened;
    // Runs once, when the library has hidden its sheet behind this one. Gets the library's sheet.
    std::function<void(HWND librarySheet)> onSheetInFront;

    std::vector<Message> messages;
    StringArray tabs;  // Of the last sheet.
    int applies = 0;
    int closes = 0;

private:
    static LRESULT CALLBACK ChannelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void AnswerRequest();
    void Poll();
    void OpenSheet(u32 frameCount);

    static inline Driver16StandIn* current = nullptr;

    HWND owner;
    HWND channel;
    HWND sheet = nullptr;
    WNDPROC sheetProcedure = nullptr;
    std::vector<ByteBuffer> templates;
};
