#pragma once

#include "core/library/handles.h"

class Driver;

// Window properties, which the 16-bit side reads and sets too.
constexpr wchar_t kSiblingProperty[] = L"X16:Sibling";          // On the own sheet: the 16-bit sheet.
constexpr wchar_t kInitializedProperty[] = L"X16:Initialized";  // On both, once they lie over each other.
constexpr wchar_t kApplyingProperty[] = L"X16:Applying";        // On the sheet that is passing an apply on.
constexpr wchar_t kDestroyingProperty[] = L"X16:Destroying";    // On the sheet that is closing the other.

// Stands in the own sheet for a page of the 16-bit Properties sheet, its sibling. Choosing its tab swaps the two
// sheets, so that the user sees only one.
class SiblingPage : NonCopyable {
public:
    // Messages to the page.
    static constexpr UINT kHideOwnSheet = WM_USER + 1;
    static constexpr UINT kShowOwnSheet = WM_USER + 2;
    static constexpr UINT kPrintTestPage = WM_USER + 3;

    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    SiblingPage(Driver& owner, HWND window) : driver(owner), page(window) {}

    void HandleMessage(UINT message, LPARAM lParam);
    // Whether the sibling is there.
    bool Bind();
    void Initialize();
    void Activate();
    void ShowOwnSheet();
    void Apply();
    void Destroy();

    Driver& driver;
    HWND page;
    HWND ownSheet = nullptr;
    HWND sibling = nullptr;
};
