/*
 * Checks how DescribeSymbologyOptions turns a font and the option bits of a model into controls
 * with entries, a shown value, an enabled state and a store function. Bench keeps the font and the
 * capabilities and describes the controls anew for each question, so a check sees the effect of
 * earlier choices. Describing can also correct values in the font, which is why the tests read its
 * words after they have asked for a control. Shown and stored values may differ, and several tests
 * compare both.
 */
#include "core/fontui/data_fonts/symbology_options.h"

#include "core/model/database/capability_records.h"
#include "data_font_fixture.h"
#include "resources/symbology_panel_ids.h"

namespace {

using enum Symbology;

// A font on a model that has just these options for its symbology.
struct Bench {
    Bench(Symbology symbology, u32 options) {
        font.SetSymbology(symbology);
        SetOptions(symbology, options);
    }

    // Replaces the bits of one symbology, which need not be the one of the font.
    void SetOptions(Symbology symbology, u32 options) {
        capabilities.barCodes[static_cast<int>(symbology)].options = options;
    }
    // Returns a copy, as the description is a temporary. The id must belong to a control of the
    // font's symbology, because the result of Find is dereferenced at once.
    OptionControl Get(int id) { return *DescribeSymbologyOptions(font, capabilities).Find(id); }
    // Writes through the store function into the font. Neither the entry list nor the enabled
    // state is consulted here, so a test can pass a value of its own choice.
    void Choose(int id, u16 value) { Get(id).store(value); }
    std::vector<int> GetValues(int id) {
        std::vector<int> values;
        for (const OptionEntry& entry : Get(id).entries) values.push_back(entry.value);
        return values;
    }

    BarCodeDataFont font;
    CapabilitiesData capabilities{};
};

TEST(SymbologyOptions, ListsFollowTheModel) {
    const struct {
        Symbology symbology;
        u32 options;
        int id;
        std::vector<int> values;
        // Independent of the list: a disabled control can still have entries, and an enabled one
        // can have none.
        bool enabled;
        int offset;
        // The word at the offset once the control has been described. For Micro PDF417 it is 2
        // columns, and the rows 8 to 26 in the next case are those that go with 2 columns.
        int stored;
    } kCases[] = {
        {kDataMatrix, 0x1006, IDC_DATA_MATRIX_LEVEL, {10, 40, 140}, true, 46, 10},
        {kDataMatrix, 0, IDC_DATA_MATRIX_LEVEL, {}, true, 46, 0},
        {kDataMatrix, 0x0A000, IDC_DATA_MATRIX_SHAPE, {0, 1}, true, 58, 0},
        {kDataMatrix, 0x4A000, IDC_DATA_MATRIX_SHAPE, {0, 1}, false, 58, 0},
        {kDataMatrix, 0x08001, IDC_DATA_MATRIX_SHAPE, {0, 1}, false, 58, 0},
        {kDataMatrix, 0x12000, IDC_DATA_MATRIX_FUNCTION_CODES, {}, false, 50, 0},
        {kMaxiCode, 0x1C, IDC_MAXICODE_MODE, {4, 6}, true, 46, 4},
        {kQrCode, 0x01, IDC_QR_MODEL, {1}, true, 46, 1},
        {kQrCode, 0x04, IDC_QR_MODE, {'N', 'A', 'K', 'B', 'M'}, true, 52, 'A'},
        {kQrCode, 0x08, IDC_QR_MODE, {0}, false, 52, 0},
        {kQrCode, 0x10, IDC_QR_MASK, {0, 1, 2, 3, 4, 5, 6, 7, 8}, true, 48, 0},
        {kQrCode, 0x20, IDC_QR_MASK, {9}, false, 48, 9},
        {kMicroQrCode, 0x03, IDC_QR_MODEL, {}, false, 46, 0},
        {kMicroQrCode, 0, IDC_QR_LEVEL, {'L', 'M', 'Q'}, true, 50, 'L'},
        {kMicroPdf417, 0x01, IDC_MICRO_PDF417_COLUMNS, {1, 2, 3, 4}, true, 50, 2},
        {kMicroPdf417, 0x01, IDC_MICRO_PDF417_ROWS, {8, 11, 14, 17, 20, 23, 26}, true, 52, 8},
        {kComposite, 0x2140, IDC_RSS_TYPE, {6, 16, 21}, true, 46, 6},
        {kRss, 0x00020, IDC_RSS_SEGMENTS, {0}, false, 50, 0},
        {kRss, 0x10001, IDC_RSS_SEGMENTS, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}, false, 50, 0},
        {kMsi, 0, IDC_CHECK_DIGIT, {}, true, 48, 0},
        {kUpcA, 0, IDC_UPC_SUPPLEMENT, {0}, false, 68, 0},
    };
    for (const auto& test : kCases) {
        // The cases have no names, so a failure is traced by control id and by the option bits in
        // hex, as the table writes them.
        SCOPED_TRACE(testing::Message() << test.id << " with options 0x" << std::hex << test.options);
        Bench bench(test.symbology, test.options);
        EXPECT_EQ(bench.GetValues(test.id), test.values);
        EXPECT_EQ(bench.Get(test.id).enabled, test.enabled);
        // Read last, because describing the control may have replaced the value.
        EXPECT_EQ(WordAt(bench.font, test.offset), test.stored);
    }
}

TEST(SymbologyOptions, TheAutomaticSupplementNeedsBothKinds) {
    Bench bench(kEan13, 0);
    bench.font.block.oneDimensional.supplement = OneDimensionalBlock::kAutomaticSupplement;
    // Only the five-digit supplement gets option bits. The list therefore offers none and 5, and
    // the automatic choice set above falls back to 0 in the font.
    bench.SetOptions(kSupplemental5, SupplementOption::kAttached3);
    EXPECT_EQ(bench.GetValues(IDC_UPC_SUPPLEMENT), (std::vector{0, 5}));
    EXPECT_EQ(WordAt(bench.font, 68), 0);
}

TEST(SymbologyOptions, AnUnlistedValueStaysWhereNoRuleReplacesIt) {
    Bench bench(kMicroPdf417, 0);
    // None of these three values is offered, but they fare differently. The 9 columns and the
    // height 77 stay at offsets 50 and 54. No rows exist for 9 columns, so the 11 at offset 52 is
    // dropped.
    bench.font.block.twoDimensional.options.pdf417 = {.columns = 9, .rows = 11, .rowHeight = 77};
    EXPECT_EQ(bench.Get(IDC_PDF417_ROW_HEIGHT).GetShownIndex(), -1);
    EXPECT_EQ(bench.GetValues(IDC_MICRO_PDF417_ROWS), std::vector<int>{});
    EXPECT_EQ(WordsOf(bench.font), (Words{{0, 72}, {6, 28}, {26, 5}, {32, 1}, {44, 12}, {50, 9}, {54, 77}}));
}

TEST(SymbologyOptions, DataMatrixHasFormatsBelowLevel200AndFunctionCodesAtIt) {
    Bench bench(kDataMatrix, DataMatrixOption::kEcc140 | DataMatrixOption::kEcc200 | DataMatrixOption::kRectangle);
    EXPECT_EQ(bench.Get(IDC_DATA_MATRIX_FORMAT).GetShownIndex(), -1);
    EXPECT_FALSE(bench.Get(IDC_DATA_MATRIX_FUNCTION_FORMAT).enabled);
    bench.Choose(IDC_DATA_MATRIX_FUNCTION_CODES, true);
    // One word holds both settings: 0x100 is the switch and the low byte the format. Switching on
    // gives 0x101, format 3 makes it 0x103, and switching off leaves 3, so the format is
    // remembered.
    EXPECT_EQ(WordAt(bench.font, 50), 0x101);
    bench.Choose(IDC_DATA_MATRIX_FUNCTION_FORMAT, 3);
    bench.Choose(IDC_DATA_MATRIX_FUNCTION_CODES, false);
    EXPECT_EQ(WordAt(bench.font, 50), 3);
    bench.Choose(IDC_DATA_MATRIX_SHAPE, 1);
    EXPECT_EQ(bench.Get(IDC_DATA_MATRIX_SHAPE).shown, 1);

    // Below level 200 the function codes and the rectangular shape do not apply. Their controls
    // show nothing or 0, but the font keeps the values 3 at offset 50 and 1 at offset 58, as the
    // final words show.
    bench.Choose(IDC_DATA_MATRIX_LEVEL, 140);
    EXPECT_TRUE(bench.Get(IDC_DATA_MATRIX_FORMAT).enabled);
    EXPECT_FALSE(bench.Get(IDC_DATA_MATRIX_FUNCTION_CODES).enabled);
    EXPECT_EQ(bench.Get(IDC_DATA_MATRIX_FUNCTION_FORMAT).GetShownIndex(), -1);
    EXPECT_EQ(bench.Get(IDC_DATA_MATRIX_SHAPE).shown, 0);
    bench.Choose(IDC_DATA_MATRIX_FORMAT, 6);
    EXPECT_EQ(WordsOf(bench.font),
              (Words{{0, 72}, {6, 16}, {26, 5}, {32, 1}, {44, 20}, {46, 140}, {48, 6}, {50, 3}, {58, 1}}));
}

// The steps build on each other, so their order matters. A correction clears layers and type, and
// a number of layers clears the correction. Layers and type adjust to each other: with type 2,
// choosing 2 layers switches to type 1, and choosing type 2 again raises the layers to 5. Four
// layers fit both types, so the current one stays. Going from 12 layers to type 1 restarts at 1
// layer.
TEST(SymbologyOptions, AztecIsSizedByCorrectionOrByLayersAndType) {
    const struct {
        int id;
        u16 value;
        std::vector<int> correctionLayersType;
    } kSteps[] = {
        {IDC_AZTEC_LAYERS, 3, {0, 3, 1}},   {IDC_AZTEC_CORRECTION, 23, {23, 0, 0}}, {IDC_AZTEC_TYPE, 0, {23, 0, 0}},
        {IDC_AZTEC_LAYERS, 0, {23, 0, 0}},  {IDC_AZTEC_LAYERS, 4, {0, 4, 1}},       {IDC_AZTEC_TYPE, 2, {0, 4, 2}},
        {IDC_AZTEC_LAYERS, 2, {0, 2, 1}},   {IDC_AZTEC_TYPE, 2, {0, 5, 2}},         {IDC_AZTEC_LAYERS, 4, {0, 4, 2}},
        {IDC_AZTEC_LAYERS, 12, {0, 12, 2}}, {IDC_AZTEC_TYPE, 1, {0, 1, 1}},         {IDC_AZTEC_TYPE, 0, {0, 0, 0}},
        {IDC_AZTEC_TYPE, 1, {0, 1, 1}},     {IDC_AZTEC_LAYERS, 0, {0, 0, 0}},
    };
    Bench bench(kAztec, 0);
    // The loop takes a reference into the array, so that the address of the step gives its index
    // for the failure message.
    for (const auto& step : kSteps) {
        bench.Choose(step.id, step.value);
        EXPECT_EQ((std::vector{WordAt(bench.font, 46), WordAt(bench.font, 48), WordAt(bench.font, 50)}),
                  step.correctionLayersType)
            << "at step " << &step - kSteps;
    }
}

}  // namespace
