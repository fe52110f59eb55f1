#include "core/ui/pages/user_commands.h"

#include <array>

#include "core/library/checksum.h"
#include "core/printer/resources/ui_resources.h"
#include "core/settings/command_text.h"
#include "core/settings/printer_settings.h"
#include "core/ui/controls/combo_box.h"
#include "core/ui/controls/edit.h"
#include "core/ui/controls/list_box.h"
#include "core/ui/controls/pop_button.h"
#include "core/ui/framework/page.h"
#include "resources/common_ids.h"
#include "resources/user_commands_ids.h"

namespace {

// In the order in which they are sent, each with its slot in the DEVMODE.
constexpr ListChoice kCommands[] = {
    {IDS_START_OF_JOB, 0}, {IDS_START_OF_LABEL, 2}, {IDS_END_OF_LABEL, 3}, {IDS_END_OF_JOB, 1}};
constexpr std::string_view kFunctionCharacters = "^~!_/\\";
constexpr int kLongestCommand = ModelDevModePart::kUserCommandSize - 1;
constexpr COLORREF kSequenceColor = RGB(224, 0, 0);

// `line` runs from a function character to the end of its line.
std::wstring_view TakeSequence(std::wstring_view line) {
    constexpr size_t kShortLength = 2;
    constexpr size_t kHexLength = 4;
    switch (line.size() > 1 ? line[1] : L'\0') {
        case '<': return line.substr(0, std::min(line.find('>', kShortLength), line.size()) + 1);
        case '#': return line.substr(0, kHexLength);
        case '?': return line;
        default: return line.substr(0, kShortLength);
    }
}

CHARFORMATW MakeColorFormat(COLORREF color) {
    CHARFORMATW format{};
    format.dwMask = CFM_COLOR;
    format.crTextColor = color;
    return format;
}

class UserCommandsPage : public UPage {
    void OnInitDialog() override;
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;
    void OnSetActive() override { textStale = true; }
    u32 GetChecksum() override;
    void OnApply() override;
    const char* GetHelpTopic() const override { return "/base/Advanced.html"; }

    OString& GetSelectedCommand() { return commands[list.GetSelectedItemData()]; }
    void FillFunctionCharacters();
    void ColorText();
    void InsertControlCode(char code);
    void ChooseFile();

    UListBox list;
    UEdit editor;
    UComboBox functionCombo;
    UMenu insertMenu;
    UPopButton insertButton;
    PrinterSettings options;
    std::array<OString, ModelDevModePart::kUserCommandCount> commands;
    char functionChar = 0;
    bool textStale = false;
    bool colorsStale = false;
};

void UserCommandsPage::OnInitDialog() {
    options.Attach(settings);
    functionChar = options.GetFunctionCharacter();
    for (int slot = 0; slot < std::ssize(commands); ++slot) commands[slot] = modelPart->GetUserCommand(slot);

    list.Attach(this, IDC_COMMANDS_LIST);
    list.Fill(kCommands);
    list.SetCurSel(0);
    editor.Attach(this, IDC_COMMANDS_TEXT);
    editor.LimitText(kLongestCommand);
    editor.SetEventMask(ENM_CHANGE);
    functionCombo.Attach(this, IDC_COMMANDS_FUNCTION);
    FillFunctionCharacters();
    functionCombo.Enable(!IsRestricted());
    insertMenu.Attach(GetUiResources().LoadMenu("*:ADVANCED/USER_COMMANDS/INSERT"));
    insertButton.Attach(this, IDC_COMMANDS_INSERT);
    insertButton.SetMenu(insertMenu.GetSubMenu(0), UPopButton::Direction::kRight);
}

void UserCommandsPage::FillFunctionCharacters() {
    functionCombo.AddStringWithData(IDS_NONE, 0);
    for (const char c : kFunctionCharacters) functionCombo.AddStringWithData(OString(' ') + c, c);
    functionCombo.SelectItemData(functionChar);
}

void UserCommandsPage::UpdateControls(bool initial) {
    if (std::exchange(textStale, false) || initial) {
        editor.SetText(GetSelectedCommand());
        editor.ExSetSel(0, 0);
        colorsStale = true;
    }
    if (std::exchange(colorsStale, false)) ColorText();
    insertButton.Enable(functionChar != 0);
}

void UserCommandsPage::ColorText() {
    OString text = editor.GetText();
    text.Replace("\r\n", "\r");  // The editor counts a line end as one position.
    const std::wstring_view whole = text.GetWideView();
    const CHARRANGE selection = editor.ExGetSel();

    editor.Send(WM_SETREDRAW, FALSE);
    editor.SetCharFormat(MakeColorFormat(UColor::kBlack), SCF_ALL);
    for (const std::wstring_view sequence : FindFunctionSequences(whole, OString(functionChar).GetAt(0))) {
        const auto start = static_cast<i32>(sequence.data() - whole.data());
        editor.ExSetSel(start, start + static_cast<i32>(sequence.size()));
        editor.SetCharFormat(MakeColorFormat(kSequenceColor), SCF_SELECTION);
    }
    editor.ExSetSel(selection);
    editor.Send(WM_SETREDRAW, TRUE);
    editor.Invalidate();
}

bool UserCommandsPage::OnCommand(const Command& command) {
    if (command.id == IDC_COMMANDS_LIST && command.IsSelChange()) {
        textStale = true;
    } else if (command.id == IDC_COMMANDS_TEXT && command.IsUserChange()) {
        GetSelectedCommand() = editor.GetText();
    } else if (command.id == IDC_COMMANDS_FUNCTION && command.IsSelChange()) {
        functionChar = functionCombo.GetSelectedItemData<char>();
    } else if (command.id >= IDM_INSERT_NUL && command.id <= IDM_INSERT_DEL) {
        InsertControlCode(command.id == IDM_INSERT_DEL ? kDeleteChar : static_cast<char>(command.id - IDM_INSERT_NUL));
    } else if (command.id == IDM_INSERT_FILE) {
        ChooseFile();
    } else {
        return kNotHandled;
    }
    colorsStale = true;
    return kHandled;
}

void UserCommandsPage::InsertControlCode(char code) {
    const auto own = MarkOwnWrites();
    editor.ReplaceSel(OString(functionChar) + '<' + GetControlCharName(code) + '>');
    GetSelectedCommand() = editor.GetText();
    // Gaining the focus selects everything.
    const CHARRANGE caret = editor.ExGetSel();
    editor.SetFocus();
    editor.ExSetSel(caret);
}

void UserCommandsPage::ChooseFile() {
    const std::optional<OString> path = UserInterface::ChoosePrintFile(*driver, window);
    if (!path) return;
    GetSelectedCommand() = OString(functionChar) + '?' + *path;
    textStale = true;
}

u32 UserCommandsPage::GetChecksum() {
    Crc32Accumulator crc;
    for (const OString& command : commands) crc.AddString(command);
    return crc.AddByte(functionChar);
}

void UserCommandsPage::OnApply() {
    for (int slot = 0; slot < std::ssize(commands); ++slot) modelPart->SetUserCommand(commands[slot].GetNarrow(), slot);
    options.SetFunctionCharacter(functionChar);
    options.Save();
    UPage::OnApply();
}

}  // namespace

PageDefinition GetUserCommandsPage() { return {"*:ADVANCED/USER_COMMANDS", DialogProc<UserCommandsPage>}; }

std::vector<std::wstring_view> FindFunctionSequences(std::wstring_view text, wchar_t functionChar) {
    std::vector<std::wstring_view> sequences;
    for (size_t start = 0; functionChar && (start = text.find(functionChar, start)) != text.npos;) {
        const std::wstring_view rest = text.substr(start);
        sequences.push_back(TakeSequence(rest.substr(0, rest.find_first_of(L"\r\n", 1))));
        start += sequences.back().size();
    }
    return sequences;
}
