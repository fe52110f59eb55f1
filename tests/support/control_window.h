// A real window that hosts control wrappers without a printer or a dialog template.
#pragma once

#include <functional>
#include <vector>

#include "core/ui/controls/control.h"
#include "core/ui/framework/control_host.h"
#include "support/test_support.h"

// Declare it before the wrappers, as a page's base comes before its members. Text id 7 reads "text 7".
class ControlWindow : public UControlHost {
public:
    struct Command {
        int id;
        int code;
        LPARAM lParam;
        bool operator==(const Command&) const = default;
    };
    static constexpr COLORREF kBackground = RGB(200, 210, 220);

    ControlWindow();
    ~ControlWindow() override;

    // Makes a visible child window.
    HWND AddItem(int id, const wchar_t* windowClass, u32 style, const RECT& rect = {10, 10, 210, 110},
                 const wchar_t* text = L"");
    // Makes one and attaches the wrapper to it.
    void Add(UControl& control, int id, const wchar_t* windowClass, u32 style, const RECT& rect = {10, 10, 210, 110},
             const wchar_t* text = L"");

    OString LoadString(u32 textId) const override { return "text " + OString::FromUnsigned(textId); }
    MeasurementSystem GetMeasurementSystem() const override { return measurement; }
    OString GetDecimalSeparator() const override { return decimalSeparator; }

    MeasurementSystem measurement = MeasurementSystem::kInches;
    OString decimalSeparator = ".";
    std::vector<Command> commands;
    // Sees each message after the wrappers have.
    std::function<void(UINT message, WPARAM wParam, LPARAM lParam)> onMessage;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

// Delivers what is posted to the thread, and lets its windows paint.
void DeliverMessages();
void SendMouse(HWND window, UINT message, POINT point, u32 keys = 0);
// Both take client coordinates.
void MoveCursor(HWND window, POINT point);
COLORREF ReadPixel(HWND window, POINT point);
