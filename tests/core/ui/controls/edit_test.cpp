/*
 * Checks the edit wrappers with real edit and rich edit windows: filters for typed characters, a
 * label that follows its edit, text and tab stops in rich edits, and lengths in several units.
 * Type sends the keys one at a time and returns what the control has let through. The length tests
 * set the measurement system on the host before they set a value.
 */
#include "core/ui/controls/length_edit.h"
#include "support/control_window.h"

namespace {

// Sends WM_CHAR for every key, because the filter works on typed characters. SetText merely clears
// the field first.
OString Type(UEdit& edit, std::wstring_view keys) {
    edit.SetText("");
    for (const wchar_t key : keys) edit.Send(WM_CHAR, key);
    return edit.GetText();
}

TEST(Edit, FiltersTypedCharacters) {
    ControlWindow host;
    UEdit edit;
    host.Add(edit, 1, WC_EDITW, ES_AUTOHSCROLL);
    edit.SetAllowedChars("0123456789");
    // The dotless i, U+0131, has the low byte of "1" and must not pass for it. Backspace passes
    // although it isn't in the list and removes the 3, which leaves "124".
    EXPECT_EQ(Type(edit, L"1a+2\u01313\b4"), "124");
    // Text inserted by the program isn't filtered.
    edit.ReplaceSel("x");
    EXPECT_EQ(edit.GetText(), "124x");
    // Replaces the list of digits, so letters pass again. The empty list further down lifts this
    // filter too.
    edit.SetRejectedChars(",;");
    EXPECT_EQ(Type(edit, L"a,-;1"), "a-1");
    edit.SetAllowedChars("");
    EXPECT_EQ(Type(edit, L"a,1"), "a,1");
}

TEST(Edit, TakesItsBuddyAlong) {
    ControlWindow host;
    UEdit edit;
    host.Add(edit, 1, WC_EDITW, 0);
    const HWND label = host.AddItem(2, WC_STATICW, 0);
    edit.SetBuddy(label);
    edit.Enable(false);
    edit.Show(false);
    for (const HWND window : {edit.GetWindow(), label}) {
        EXPECT_FALSE(IsWindowEnabled(window));
        EXPECT_FALSE(IsWindowVisible(window));
    }
}

class RichEdit : public testing::Test {
protected:
    // The library registers the rich edit window classes, so it has to be loaded before a test
    // creates such a window.
    static void SetUpTestSuite() { LoadLibraryW(L"riched20.dll"); }
    ControlWindow host;
};

TEST_F(RichEdit, KeepsItsTextOnEveryPlatform) {
    // Longer than one piece of a stream.
    OString text;
    for (int i = 0; i < 700; ++i) text += L"caf\u00E9\t" + OString::FromInt(i) + "\r\n";
    text += "end";

    for (const char* platform : {"3", "system"}) {
        for (const wchar_t* windowClass : {L"RichEdit20W", L"RichEdit20A"}) {
            SCOPED_TRACE(OString(windowClass) + " in " + platform);
            // Set before the control is created and its text transferred, so that both happen
            // under this platform.
            const ScopedPlatform road(platform);
            UEdit edit;
            host.Add(edit, 1, windowClass, ES_MULTILINE | ES_AUTOVSCROLL);
            EXPECT_TRUE(edit.SetText(7));
            EXPECT_EQ(edit.GetText(), "text 7");
            edit.SetText(text);
            EXPECT_TRUE(edit.GetText() == text);
            edit.SetText("");
            EXPECT_EQ(edit.GetText(), "");
        }
    }
}

TEST_F(RichEdit, TabStopsGoOnInInchesInEveryParagraphOfEveryText) {
    UEdit edit;
    host.Add(edit, 1, L"RichEdit20W", ES_MULTILINE);
    edit.SetText("one\r\ntwo");
    edit.SetTabStops({10, 20});
    // Setting the tabs must not leave the text selected.
    EXPECT_EQ(edit.ExGetSel().cpMax, 0);
    // The tabs are set before this text and must apply to it as well.
    edit.SetText("new\r\ntext");

    // Position 6 lies in the second paragraph, as "new" and its paragraph mark take up 0 to 3.
    edit.ExSetSel(6, 6);
    PARAFORMAT format{.cbSize = sizeof format};
    edit.Send(EM_GETPARAFORMAT, 0, &format);
    EXPECT_EQ(format.dxOffset, 200);
    EXPECT_EQ(format.cTabCount, 32);
    // The stops 10 and 20 become 200 and 400 twips. From there they go on by 1440, one inch: 1840,
    // 3280, up to the 32 stops of a PARAFORMAT.
    EXPECT_EQ(std::vector(format.rgxTabs, format.rgxTabs + 4), (std::vector<LONG>{200, 400, 1840, 3280}));
}

class LengthEdit : public testing::Test {
protected:
    LengthEdit() { host.Add(edit, 1, WC_EDITW, ES_AUTOHSCROLL); }
    ControlWindow host;
    ULengthEdit edit;
};

TEST_F(LengthEdit, AnUntouchedTextKeepsTheExactValue) {
    const std::pair<MeasurementSystem, const char*> cases[] = {{MeasurementSystem::kInches, "1.00 in"},
                                                               {MeasurementSystem::kMillimetres, "25.40 mm"},
                                                               {MeasurementSystem::kCentimetres, "2.54 cm"}};
    std::vector<i32> seenByPage;
    // The change is reported while SetValue is still running, and the page may ask for the value
    // right then. It must already get 25403.
    host.onMessage = [&](UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) seenByPage.push_back(edit.GetValue());
    };
    for (const auto& [system, text] : cases) {
        host.measurement = system;
        // 25403 micrometres are shown as 25.40 mm. Reading that text back would give 25400, so the
        // exact value has to be kept until somebody types.
        edit.SetValue(Length(25403));
        EXPECT_EQ(edit.GetText(), text);
        EXPECT_EQ(edit.GetValue(), 25403);
    }
    EXPECT_EQ(seenByPage, std::vector<i32>(3, 25403));
}

TEST_F(LengthEdit, ReadsWhatIsTypedInAnyUnit) {
    // A number without a unit counts in the host's system: 2 in inches is 50800. "feet" isn't
    // known and is passed over, so "-2 feet" is -2 cm. Both the point and the host's comma
    // separate decimals, and a unit without a number gives 0.
    const struct {
        MeasurementSystem system;
        const wchar_t* typed;
        i32 micrometres;
    } cases[] = {
        {MeasurementSystem::kMillimetres, L"1 in", 25400},
        {MeasurementSystem::kMillimetres, L"12.5", 12500},
        {MeasurementSystem::kCentimetres, L"-2 feet", -20000},
        {MeasurementSystem::kInches, L"2", 50800},
        {MeasurementSystem::kInches, L"2,5 mm", 2500},
        {MeasurementSystem::kInches, L" 3Centimetres", 30000},
        {MeasurementSystem::kInches, L"mm", 0},
    };
    host.decimalSeparator = ",";
    for (const auto& [system, typed, micrometres] : cases) {
        host.measurement = system;
        // A value other than the expected ones, so that a remembered number would show.
        edit.SetValue(Length(7777));
        Type(edit, typed);
        EXPECT_EQ(edit.GetValue(), micrometres) << OString(typed);
    }
}

}  // namespace
