#include "core/ui/pages/user_commands.h"

#include "core/settings/printer_settings.h"
#include "core/ui/controls/edit.h"
#include "core/ui/pages/page_setup_fixture.h"
#include "resources/user_commands_ids.h"

namespace {

using UserCommands = PageSetupTest;

TEST(FunctionSequences, FollowTheNotation) {
    using Found = std::vector<std::wstring_view>;
    const std::pair<const wchar_t*, Found> cases[] = {
        {L"^<STX>L^#0D1^?C:\\a ^b.prn", {L"^<STX>", L"^#0D", L"^?C:\\a ^b.prn"}},
        {L"^^M^Mx", {L"^^", L"^M"}},
        {L"^<CR\r>^#0\rD^?a\rb^\rc^", {L"^<CR", L"^#0", L"^?a", L"^", L"^"}},
        {L"~M", {}},
    };
    for (const auto& [text, found] : cases) EXPECT_EQ(FindFunctionSequences(text, '^'), found) << OString(text);
    EXPECT_TRUE(FindFunctionSequences(L"^M", 0).empty());
}

// An "r" for each red position of the editor and a "." for any other.
std::string ReadColors(HWND editor, int count) {
    std::string colors;
    for (int i = 0; i < count; ++i) {
        CHARFORMATW format{.cbSize = sizeof format};
        SendMessageW(editor, EM_SETSEL, i, i + 1);
        SendMessageW(editor, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        colors += format.crTextColor == RGB(224, 0, 0) ? 'r' : '.';
    }
    return colors;
}

TEST_F(UserCommands, AreTypedInsertedColouredAndStoredBySlot) {
    const TempDirectory folder;
    const OString file = folder.Write("logo.prn", "x");
    RunBehind(IDC_SETUP_ADVANCED, [&](Dialog& sheet) {
        EXPECT_EQ(sheet.GetPageTitles(), (Texts{"User Commands", "Driver Options"}));
        sheet.Paste(IDC_COMMANDS_TEXT, "a\r\n^Mb~M");
        EXPECT_TRUE(sheet.CanApply());
        EXPECT_EQ(ReadColors(sheet.GetItem(IDC_COMMANDS_TEXT), 7), "..rr...");
        sheet.Select(IDC_COMMANDS_FUNCTION, " ~");
        EXPECT_EQ(ReadColors(sheet.GetItem(IDC_COMMANDS_TEXT), 7), ".....rr");

        sheet.Select(IDC_COMMANDS_LIST, "Start of label");
        sheet.Type(IDC_COMMANDS_TEXT, "~#02L");
        for (const int command : {IDM_INSERT_NUL + '\r', IDM_INSERT_DEL}) {
            ui.ExpectMenu(command);
            sheet.Click(IDC_COMMANDS_INSERT);
        }
        EXPECT_TRUE(sheet.HasFocus(IDC_COMMANDS_TEXT));
        sheet.Screenshot("User Commands with codes");

        sheet.Select(IDC_COMMANDS_LIST, "End of job");
        sheet.Type(IDC_COMMANDS_TEXT, "lost");
        ui.ExpectMenu(IDM_INSERT_FILE);
        ui.ExpectFileDialog(file);
        sheet.Click(IDC_COMMANDS_INSERT);
        sheet.Ok();
    });
    const Texts expected = {"a\r\n^Mb~M", "~?" + file, "~#02L~<CR>~<DEL>", ""};
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(GetDevMode().GetModelPart()->GetUserCommand(slot), expected[slot]);
    EXPECT_EQ(PrinterSettings(GetSettings()).GetFunctionCharacter(), '~');
}

TEST_F(UserCommands, AFullSlotSurvivesBeingShown) {
    const std::string full(ModelDevModePart::kUserCommandSize, 'x');
    ModelDevModePart& part = *GetDevMode().GetModelPart();
    part.SetUserCommand(full.c_str(), 0);
    part.SetUserCommand("next\n", 1);
    RunPage(GetUserCommandsPage(), [&](Dialog& sheet) {
        sheet.Select(IDC_COMMANDS_LIST, "End of job");
        EXPECT_FALSE(sheet.CanApply());
        sheet.Select(IDC_COMMANDS_FUNCTION, "None");
        EXPECT_FALSE(sheet.IsEnabled(IDC_COMMANDS_INSERT));
        sheet.Ok();
    });
    EXPECT_EQ(part.GetUserCommand(0), full.c_str());
    EXPECT_EQ(part.GetUserCommand(1), "next\n");
    EXPECT_EQ(GetSettings().GetString("Settings:Function Character", "absent"), "");
}

TEST_F(UserCommands, ARestrictedUserKeepsTheFunctionCharacter) {
    RestrictUser();
    RunPage(GetUserCommandsPage(), [](Dialog& sheet) {
        EXPECT_FALSE(sheet.IsEnabled(IDC_COMMANDS_FUNCTION));
        EXPECT_TRUE(sheet.IsEnabled(IDC_COMMANDS_TEXT));
    });
}

}  // namespace
