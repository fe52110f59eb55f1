#include "host/stand_ins/driver16_stand_in.h"

#include "core/library/byte_reader.h"
#include "core/printer/resources/dialog_template.h"
#include "core/settings/settings_key.h"

namespace {

constexpr char kClassName[] = "X16_Channel";
constexpr UINT kRequest = WM_USER + 1;
constexpr UINT kEnd = WM_USER + 3;
constexpr UINT_PTR kPollTimer = 1;

SettingsKey GetChannelStore() { return SettingsKey(OString("LOCAL:X16/") + Driver16StandIn::kChannelId); }
SettingsKey GetLaunchStore() { return SettingsKey("LOCAL:X16/Launch"); }

OString ReadFrameCaption(u32 index) {
    constexpr size_t kMenuOffset = 13;
    ByteBuffer frame;
    if (!GetLaunchStore().GetBinary("Template " + OString::FromInt(index), frame)) return {};
    ByteReader reader(frame);
    if (!reader.Skip(kMenuOffset)) return {};
    reader.ReadNarrowText();
    reader.ReadNarrowText();  // The class.
    return reader.ReadNarrowText();
}

INT_PTR CALLBACK EmptyPageProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

HWND FindSheetOver(HWND sibling) {
    HWND window = nullptr;
    do {
        window = FindWindowExW(nullptr, window, WC_DIALOG, nullptr);
    } while (window && GetPropW(window, L"X16:Sibling") != sibling);
    return window;
}

}  // namespace

Driver16StandIn::Driver16StandIn(const OString& printer) : printerName(printer) {
    current = this;
    const WNDCLASSA windowClass{.lpfnWndProc = ChannelProc, .lpszClassName = kClassName};
    RegisterClassA(&windowClass);
    owner = CreateWindowA("STATIC", "Application", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    channel = CreateWindowA(kClassName, kChannelId, WS_POPUP, 0, 0, 0, 0, owner, nullptr, nullptr, nullptr);
}

Driver16StandIn::~Driver16StandIn() {
    DestroyWindow(owner);  // And with it the windows that it owns.
    UnregisterClassA(kClassName, nullptr);
    current = nullptr;
}

ByteBuffer Driver16StandIn::GetEditedDevMode() const {
    ByteBuffer edited;
    return GetChannelStore().GetBinary("DevMode 32", edited) ? edited : ByteBuffer();
}

LRESULT CALLBACK Driver16StandIn::ChannelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= kRequest && message <= kEnd) current->messages.push_back({message - WM_USER, wParam});
    if (message == kRequest) current->AnswerRequest();
    if (message == WM_TIMER) current->Poll();
    return DefWindowProcA(window, message, wParam, lParam);
}

void Driver16StandIn::AnswerRequest() {
    SettingsKey().Delete("LOCAL:X16", true);
    const SettingsKey store = GetChannelStore();
    store.SetString("Printer", printerName);
    if (!devMode.empty()) store.SetBinary("DevMode 16", devMode);
    store.SetBool("Default DevMode", editsDefaults);
    store.SetBool("Advanced Setup", advancedSetup);
    store.SetBool("Properties", properties);
    if (properties) SetTimer(channel, kPollTimer, USER_TIMER_MINIMUM, nullptr);
}

void Driver16StandIn::Poll() {
    if (!sheet) {
        if (const std::optional<u32> count = GetLaunchStore().GetDword("Template Count")) OpenSheet(*count);
    } else if (const HWND other = FindSheetOver(sheet); other && !IsWindowVisible(other) && onSheetInFront) {
        std::exchange(onSheetInFront, {})(other);
    }
}

void Driver16StandIn::OpenSheet(u32 frameCount) {
    tabs = ownPages;
    for (u32 i = 0; i < frameCount; ++i) tabs.Add(ReadFrameCaption(i));

    templates.clear();
    std::vector<PROPSHEETPAGEW> pages;
    for (const OString& caption : tabs) {
        PROPSHEETPAGEW& page = pages.emplace_back();
        page.dwSize = sizeof page;
        page.dwFlags = PSP_DLGINDIRECT;
        page.pResource = reinterpret_cast<DLGTEMPLATE*>(templates.emplace_back(MakeEmptyPageTemplate(caption)).data());
        page.pfnDlgProc = EmptyPageProc;
    }
    PROPSHEETHEADERW header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_MODELESS | PSH_PROPTITLE | PSH_PROPSHEETPAGE;
    header.hwndParent = owner;
    header.pszCaption = printerName.GetWide();
    header.nPages = static_cast<UINT>(pages.size());
    header.ppsp = pages.data();
    sheet = reinterpret_cast<HWND>(PropertySheetW(&header));
    sheetProcedure =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(sheet, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SheetProc)));
    if (onSheetOpened) onSheetOpened();
}

LRESULT CALLBACK Driver16StandIn::SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    current->applies += message == PSM_APPLY;
    if (message != WM_CLOSE) return CallWindowProcW(current->sheetProcedure, window, message, wParam, lParam);
    ++current->closes;
    KillTimer(current->channel, kPollTimer);
    DestroyWindow(std::exchange(current->sheet, nullptr));
    return 0;
}
