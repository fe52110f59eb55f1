#include "core/model/printer_model.h"
#include "data_font_fixture.h"
#include "host/stand_ins/demo.h"
#include "resources/data_font_dialog_ids.h"
#include "resources/rfid_dialog_ids.h"

namespace {

using namespace RfidTagType;

// As a 16-bit word this is 0xFFFF. It is expected at offset 24 for a font without a sub type,
// while 0 there belongs to a real choice.
constexpr int kNoSubType = 65535;

class RfidDialog : public DataFontTest {
protected:
    void SetUp() override {
        UsePrinter(kRfidModel);
        UseDemoFonts(rendering);
    }
    void TearDown() override { CloseDriver(); }

    // The tag type is set against the model of the current driver, so a printer must be in use by
    // then. A test that wants a font from a richer model calls this before it changes the printer.
    RfidDataFont MakeFont(u32 tagType) {
        RfidDataFont font;
        font.SetTagType(tagType, GetDriver().GetModel());
        return font;
    }

    RenderingStandIn rendering;
    CustomModel model{kRfidModel};
};

TEST_F(RfidDialog, EveryTagTypeIsStoredAndShownAgain) {
    // Marks tag types whose start block cannot be edited. The font then stores block 0, which is
    // why the expected value below goes through std::max.
    constexpr int kFixed = -1;
    const struct {
        const char* name;
        u32 tagType;
        // The test enters 200, which is above every limit in this column, so the stored block has
        // to equal the limit itself.
        int highestStartBlock;
        bool canLock;
        // The value expected in the font. Where no segment is chosen it is the one the dialog
        // stores by itself.
        int segment;
        // Null means that the segment list must be disabled, and the script then leaves it alone.
        const char* chosenSegment = nullptr;
    } kCases[] = {
        {"Tag-it", 4, 8, true, 4},
        {"ISO 15693", 8, 124, true, 1, "Whole tag"},
        {"I-Code 1", 16, 16, true, 1},
        {"Picotag", 32, 31, false, 1},
        {"ISO 15693 my-d", 64, 128, true, 4, "Data"},
        {"ISO 15693 Tag-it", 128, 66, true, 4, "Data"},
        {"ISO 15693 I-Code", 256, 32, true, 4, "Data"},
        {"TagSys", 512, kFixed, false, 4},
        {"ISO 18000-6B", 1024, 128, true, 4},
        {"EPC Class 0+", 2048, kFixed, true, 4},
        {"EPC Class 1", 4096, kFixed, true, 4},
        {"UCODE EPC 1.19", 0x10000, kFixed, false, 4, "Data"},
        {"EPC Gen 2 Class 1", 0x20000, 128, true, 0x400, "User memory"},
        {"EPC Gen 2 Class 2", 0x40000, 128, true, 0x200, "Tag ID"},
        {"EPC Gen 2 Class 3", 0x80000, 128, true, 0x1000, "Reserved"},
        {"UCODE HSL", 0x100000, 64, false, 4},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        RfidDataFont font;
        Edit(font, [&](Dialog& dialog) {
            // The test name becomes the font name, because the second loop finds the stored record
            // by it.
            dialog.Paste(IDC_RFID_FONT_NAME, test.name);
            // The tag type is selected before the checks, since it decides which of the later
            // fields are enabled.
            dialog.Select(IDC_RFID_FONT_TAG_TYPE, test.name);
            dialog.Select(IDC_RFID_FONT_FORMAT, "Decimal");
            EXPECT_EQ(dialog.IsEnabled(IDC_RFID_FONT_WRITE_PROTECT), test.canLock);
            EXPECT_EQ(dialog.IsEnabled(IDC_RFID_FONT_SEGMENT), test.chosenSegment != nullptr);
            EXPECT_EQ(dialog.IsEnabled(IDC_RFID_FONT_START_BLOCK), test.highestStartBlock != kFixed);
            if (test.canLock) dialog.Check(IDC_RFID_FONT_WRITE_PROTECT);
            if (test.chosenSegment) dialog.Select(IDC_RFID_FONT_SEGMENT, test.chosenSegment);
            if (test.highestStartBlock != kFixed) dialog.Paste(IDC_RFID_FONT_START_BLOCK, "200");
            dialog.Ok();
        });
        // The list gets a clone, as the local font ends with this pass of the loop.
        GetFonts().AddOrReplace(font.Clone());
    }
    StoreFonts();

    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        DataFont* stored = GetFonts().FindRecord([&](const DataFont& font) { return font.GetName() == test.name; });
        ASSERT_TRUE(stored);
        const int startBlock = std::max(test.highestStartBlock, 0);
        // The tag type is split over two words: 0x10000 gives 0 at offset 12 and 1 at offset 14.
        // Offset 16 holds the format, 3 for Decimal, 18 the write protection, 20 the start block
        // and 22 the segment.
        EXPECT_EQ(WordsOf(*stored), Overlay({{0, 156}, {16, 3}, {24, kNoSubType}}, {{12, LOWORD(test.tagType)},
                                                                                    {14, HIWORD(test.tagType)},
                                                                                    {18, test.canLock},
                                                                                    {20, startBlock},
                                                                                    {22, test.segment}}));
        // This script does not press OK. It only compares what the dialog shows with what was
        // stored.
        Edit(*stored, [&](Dialog& dialog) {
            EXPECT_EQ(dialog.GetText(IDC_RFID_FONT_TAG_TYPE), test.name);
            EXPECT_EQ(dialog.GetText(IDC_RFID_FONT_FORMAT), "Decimal");
            EXPECT_EQ(dialog.IsChecked(IDC_RFID_FONT_WRITE_PROTECT), test.canLock);
            EXPECT_EQ(dialog.GetText(IDC_RFID_FONT_START_BLOCK), OString::FromInt(startBlock));
            if (test.chosenSegment) {
                EXPECT_EQ(dialog.GetText(IDC_RFID_FONT_SEGMENT), test.chosenSegment);
            }
        });
    }
}

TEST_F(RfidDialog, ASubTypeFixesTheDataUnlessItIsTheUsersOwn) {
    RfidDataFont font = MakeFont(kEpcGen2Class1);
    Edit(font, [&](Dialog& dialog) {
        EXPECT_TRUE(dialog.IsChecked(IDC_DATA_FONT_OPTION));
        EXPECT_FALSE(dialog.IsEnabled(IDC_DATA_FONT_OPTION));
        // The format for a data structure is not in this list. It shows up below once a sub type
        // with fixed fields is selected.
        EXPECT_EQ(dialog.GetItems(IDC_RFID_FONT_FORMAT), (Texts{"Text", "Hexadecimal", "Decimal"}));

        dialog.Select(IDC_RFID_FONT_SUB_TYPE, "SSCC-64");
        EXPECT_EQ(dialog.GetText(IDC_RFID_FONT_FORMAT), "Fields of the data structure");
        // These are the field widths in bits: 8 + 3 + 14 + 39 = 64, the size in the name SSCC-64.
        EXPECT_EQ(dialog.GetText(IDC_RFID_FONT_DATA), "8,3,14,39");
        // A read-only edit control is still an enabled window, so IsEnabled could not show the
        // difference and the style bit is tested.
        EXPECT_TRUE(GetWindowLongW(dialog.GetItem(IDC_RFID_FONT_DATA), GWL_STYLE) & ES_READONLY);
        dialog.Screenshot("RFID Font with a data structure");

        dialog.Select(IDC_RFID_FONT_SUB_TYPE, "Custom");
        // 200 characters go in and 127 remain once the field is left. The short text typed next
        // replaces them.
        dialog.Paste(IDC_RFID_FONT_DATA, std::string(200, '8').c_str());
        dialog.LeaveField();
        EXPECT_EQ(dialog.GetText(IDC_RFID_FONT_DATA).GetLength(), 127);
        dialog.Type(IDC_RFID_FONT_DATA, "8,8");
        dialog.Ok();
    });
    EXPECT_EQ(font.GetName(), "RFID Font");
    // The tag type 0x20000 leaves 0 in its low word and 2 at offset 14. The text starts at offset
    // 28 with two characters to a word, the first in the low byte: '8' and ',' and then '8' with
    // the terminating zero.
    EXPECT_EQ(WordsOf(font), (Words{{0, 156}, {14, 2}, {16, 2}, {22, 0x100}, {28, '8' | ',' << 8}, {30, '8'}}));
    // The latest query for sub types must carry the tag type of this font as its input.
    EXPECT_EQ(rendering.GetEscapes(EscapeCode::kListRfidSubTypes).back().As<u32>(), kEpcGen2Class1);

    Edit(font, [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetText(IDC_RFID_FONT_DATA), "8,8");
        // The new tag type offers no sub types. The custom structure must go with the old type, so
        // the words at 28 and 30 are gone below and offset 24 holds kNoSubType.
        dialog.Select(IDC_RFID_FONT_TAG_TYPE, "ISO 15693 my-d");
        EXPECT_EQ(dialog.GetItems(IDC_RFID_FONT_SUB_TYPE), Texts{"None"});
        EXPECT_FALSE(dialog.IsEnabled(IDC_RFID_FONT_SUB_TYPE));
        EXPECT_FALSE(dialog.IsVisible(IDC_RFID_FONT_DATA));
        dialog.Ok();
    });
    EXPECT_EQ(WordsOf(font), (Words{{0, 156}, {12, 64}, {20, 3}, {22, 1}, {24, kNoSubType}}));
}

TEST_F(RfidDialog, TheStartBlockIsClampedBeforeItIsCut) {
    RfidDataFont font = MakeFont(kTagIt);
    Edit(font, [&](Dialog& dialog) {
        // Cutting to 16 bits first would turn 65539 and -65533 into 3, and 40000 into a negative
        // number. Clamping the full number to 0 through 8 gives 8, 0 and 8. Of "5x" the leading
        // digits count.
        for (const auto& [typed, shown] : {std::pair{"65539", "8"}, {"-65533", "0"}, {"40000", "8"}, {"5x", "5"}}) {
            dialog.Fill(IDC_RFID_FONT_START_BLOCK, typed);
            EXPECT_EQ(dialog.GetText(IDC_RFID_FONT_START_BLOCK), shown) << typed;
        }
        // Enter does not take the focus from the field.
        dialog.Type(IDC_RFID_FONT_START_BLOCK, "99");
        // The command goes straight to the window while 99 still stands in the field, so OK itself
        // has to bring it down to 8.
        SendMessageW(dialog.GetWindow(), WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(font.GetStartBlock(), 8);
}

TEST_F(RfidDialog, APoorerModelOffersOnlyWhatItHas) {
    RfidDataFont font = MakeFont(kEpcClass1);
    font.SetWriteProtect(true);
    font.SetFormatSelector(RfidDataFont::kSubTypeFormat);
    // The printer changes after the font is made. The font thus arrives with a write protection
    // and a format that this model does not offer.
    UsePrinter(model.Put("RFID.d", "[MultiProtocol]\nEPC=true\nEPC.Types=Class1\nPicotag=true\n").Install());
    Edit(font, [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetItems(IDC_RFID_FONT_TAG_TYPE), (Texts{"Picotag", "EPC Class 1"}));
        // The list falls back to an entry it has, but the stored format is left as it was: after
        // OK it is still kSubTypeFormat. The write protection, in contrast, is cleared.
        EXPECT_EQ(dialog.GetText(IDC_RFID_FONT_FORMAT), "Hexadecimal");
        dialog.Ok();
    });
    EXPECT_FALSE(font.IsWriteProtected());
    EXPECT_EQ(font.GetFormatSelector(), RfidDataFont::kSubTypeFormat);
}

TEST_F(RfidDialog, WorksOnTheStoredTagTypeWithoutAnswers) {
    // Without a device context the driver cannot be asked for tag types or sub types. The dialog
    // locks both lists and works from the tag type in the font.
    rendering.failCreateDC = true;
    RfidDataFont font = MakeFont(kEpcGen2Class2);
    font.SetTagSubType(RfidSubType::kUserDefined);
    font.SetTypeName("8,88");
    Edit(font, [&](Dialog& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(IDC_RFID_FONT_TAG_TYPE));
        EXPECT_FALSE(dialog.IsEnabled(IDC_RFID_FONT_SUB_TYPE));
        EXPECT_FALSE(dialog.IsVisible(IDC_RFID_FONT_DATA_LABEL));
        dialog.Select(IDC_RFID_FONT_SEGMENT, "Control");
        dialog.Ok();
    });
    EXPECT_EQ(font.GetTagType(), kEpcGen2Class2);
    EXPECT_EQ(font.GetSegment(), RfidSegment::kControl);
    // The text belongs to a sub type that could not be shown, and pressing OK must not lose it.
    EXPECT_EQ(font.GetTypeName(), "8,88");
}

TEST_F(RfidDialog, EntriesThatDoNotFitTheAnswerAreAbsent) {
    // Each claims 1000 entries, and the name of its second lies outside.
    rendering.SetAnswer(EscapeCode::kListRfidTagTypes,
                        HexBytes("00000000 00000000 E803 0000  00100000 1C00 0000  04000000 0070 0000  4100"));
    rendering.SetAnswer(EscapeCode::kListRfidSubTypes,
                        HexBytes("00000000 00000000 E803 0000  0101 2400 2400 000000000000 "
                                 "0201 0070 2400 000000000000  4200"));
    RfidDataFont font = MakeFont(kEpcClass1);
    Edit(font, [&](Dialog& dialog) {
        // The entry ahead of the bad one is kept in both lists, so a bad entry does not cost the
        // whole answer.
        EXPECT_EQ(dialog.GetItems(IDC_RFID_FONT_TAG_TYPE), Texts{"A"});
        EXPECT_EQ(dialog.GetItems(IDC_RFID_FONT_SUB_TYPE), (Texts{"B", "Custom"}));
    });
}

TEST_F(RfidDialog, ARestrictedUserCanOnlyLook) {
    RestrictUser();
    RfidDataFont font;
    // OK is pressed although no control is enabled. Edit must report false, and the packed font
    // must equal a newly made one.
    EXPECT_FALSE(Edit(font, [&](Dialog& dialog) {
        EXPECT_EQ(dialog.GetEnabledControls(), std::vector<int>{});
        dialog.Ok();
    }));
    EXPECT_EQ(font.Pack(), RfidDataFont().Pack());
}

}  // namespace
