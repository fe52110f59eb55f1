/*
 * Tests the list that owns a printer's data fonts, bar codes and RFID tags alike, and the ways in
 * and out of it. Fonts go to numbered nodes in the printer's settings, to text blocks with a
 * writer and a reader for each kind, and come in from an older binary file. A font is identified
 * by its name without regard to case, so adding one may replace another of a different kind. What
 * comes from outside is checked font by font: one that does not fit is left out and the rest are
 * kept.
 */
#include "core/model/fonts/data_font_list.h"

#include "core/model/fonts/bar_code_data_font.h"
#include "core/model/fonts/rfid_data_font.h"
#include "font_fixture.h"

namespace {

std::unique_ptr<BarCodeDataFont> BarCode(const OString& name, Symbology symbology = Symbology::kCode128) {
    auto font = std::make_unique<BarCodeDataFont>();
    font->SetName(name);
    font->SetSymbology(symbology);
    return font;
}

// Takes the record by value, so the caller's sound one stays as it is.
ByteBuffer WithByte(ByteBuffer record, size_t offset, u8 value) {
    record[offset] = value;
    return record;
}

OString NamesOf(const DataFontList& list) {
    StringArray names;
    for (const auto& font : list) names.Add(font->GetName());
    return names.Join("|");
}

// Four letters, the record size and the records in a row. The size is written as given and not
// compared with the records, so a test can state a false one.
std::string LegacyFile(u32 recordSize, const std::vector<ByteBuffer>& records) {
    std::string content = "TBF1" + ToText(AsBytes(recordSize));
    for (const ByteBuffer& record : records) content += ToText(record);
    return content;
}

// Offset of the kind in a packed record: 1 marks a bar code and 3 an RFID font.
constexpr size_t kKindOffset = 44;

struct DataFonts : testing::Test, FontPrinter {
    std::unique_ptr<RfidDataFont> Tag(const OString& name) const {
        auto font = std::make_unique<RfidDataFont>();
        font->SetName(name);
        // The tag type depends on the model. A font that has not been given one is dropped on
        // import.
        font->SetTagType(RfidTagType::kEpcGen2Class1, model);
        return font;
    }

    DataFontList list;
    DataFontList loaded;
};

TEST_F(DataFonts, StoreNumbersTheFonts) {
    const DataFont* first = list.AddOrReplace(BarCode("First"));
    list.AddOrReplace(BarCode("Matrix", Symbology::kQrCode));
    list.AddOrReplace(Tag("Tag"));
    list.Save(model);
    EXPECT_EQ(NodesOf("DATA:Data Fonts"), "0000|0001|0002");

    list.Remove(first);
    // The nodes are numbered anew: Matrix moves to 0000, and the last node of the first save must
    // disappear, or it would come back on loading.
    list.Save(model);
    EXPECT_EQ(NodesOf("DATA:Data Fonts"), "0000|0001");
    EXPECT_EQ(Key().GetString("DATA:Data Fonts/0000/Name"), "Matrix");
    EXPECT_EQ(Key().GetValueSize("DATA:Data Fonts/0000/Data"), 168);
    EXPECT_EQ(Key().GetValueSize("DATA:Data Fonts/0001/Data"), 228);

    loaded.Load(model);
    EXPECT_EQ(loaded.ComputeHash(0), list.ComputeHash(0));
    EXPECT_NE(loaded[1]->AsRfid(), nullptr);
}

TEST_F(DataFonts, LoadSkipsDamagedNodesAndMergesNames) {
    // The records carry no name, so the names found after loading come from the Name value of each
    // node.
    const ByteBuffer sound = BarCode("")->Pack();
    const std::pair<const char*, ByteBuffer> nodes[] = {
        {"twin", sound},
        {"Kind 0", WithByte(sound, kKindOffset, 0)},
        {"Kind 4", WithByte(sound, kKindOffset, 4)},
        {"Short", ByteBuffer(Bytes(sound).first(100))},
        {"Empty", {}},
        {"Good", sound},
        {"TWIN", Tag("")->Pack()},
    };
    for (const auto& node : nodes) {
        const auto key = Key().WithBasePath("DATA:Data Fonts/" + OString::FromInt(&node - nodes, 4));
        key.SetString("Name", node.first);
        key.SetBinary("Data", node.second);
    }
    list.Load(model);
    // The names differ only in case, so the later font takes the place of the first, at its
    // position and with its own kind.
    EXPECT_EQ(NamesOf(list), "TWIN|Good");
    EXPECT_TRUE(list[0]->IsRfid());
}

TEST_F(DataFonts, CopiesAreDeep) {
    list.AddOrReplace(BarCode("Code"));
    list.AddOrReplace(Tag("Tag"));
    loaded = list;
    EXPECT_EQ(loaded.ComputeHash(0), list.ComputeHash(0));

    // Had the copy shared its fonts, this change would reach the original and the hashes would
    // stay equal.
    loaded[1]->AsRfid()->SetStartBlock(7);
    EXPECT_NE(loaded.ComputeHash(0), list.ComputeHash(0));
    loaded.AddOrReplace(Tag("CODE"));
    EXPECT_EQ(NamesOf(loaded), "CODE|Tag");
    EXPECT_EQ(NamesOf(list), "Code|Tag");
}

TEST_F(DataFonts, ImportFitsTheFontsToTheModel) {
    list.AddOrReplace(BarCode("Code"));
    list.AddOrReplace(Tag("Tag"));
    // Each writer picks the fonts of its own kind from the mixed list, hence a count of 1.
    const std::string barCodes = Export(list, &DataFontList::WriteBarCodeText, 1);
    const std::string tags = Export(list, &DataFontList::WriteRfidText, 1);
    EXPECT_EQ(barCodes, Block("Bar Code", "Name=Code\nData=" + Blob(list[0]->Pack()) + "\n"));
    EXPECT_EQ(tags, Block("RFID", "Name=Tag\nData=" + Blob(list[1]->Pack()) + "\n"));

    // The text holds both kinds of block, and each reader passes over those of the other.
    ASSERT_EQ(Import(loaded, &DataFontList::ReadBarCodeText, tags + barCodes), 1);
    ASSERT_EQ(Import(loaded, &DataFontList::ReadRfidText, tags + barCodes), 1);
    const BarCodeDataFont& code = *loaded[0]->AsBarCode();
    EXPECT_EQ(code.GetSymbology(), Symbology::kCode128);
    EXPECT_EQ(code.resolution, 203);
    // The font was made with 5 dots at 300 dpi: 5 * 203 / 300 = 3.4, rounded to 3. The guard bar
    // extension below is not scaled.
    EXPECT_EQ(code.GetModuleWidthDots(), 3);
    EXPECT_EQ(code.block.oneDimensional.guardBarExtension, 20);
    EXPECT_EQ(loaded[1]->Pack(), list[1]->Pack());

    const FontPrinter desktop(OptionsFor(kDesktopModel));
    // The same text yields nothing on the desktop model.
    EXPECT_EQ(desktop.Import(loaded, &DataFontList::ReadRfidText, tags), 0);
}

TEST_F(DataFonts, ImportDropsWhatDoesNotFit) {
    const auto block = [](const char* kindWord, const std::string& name, const ByteBuffer& record) {
        return Block(kindWord, "Name=" + name + "\nProtected=true\nData=" + Blob(record) + "\n");
    };
    const std::string text = block("Bar Code", "Claims RFID", WithByte(BarCode("")->Pack(), kKindOffset, 3)) +
                             block("Bar Code", "Unknown", BarCode("", Symbology{99})->Pack()) +
                             block("Bar Code", "Other size", Tag("")->Pack()) +
                             block("RFID", "Claims bars", WithByte(Tag("")->Pack(), kKindOffset, 1)) +
                             block("RFID", "No tag type", RfidDataFont().Pack()) +
                             block("RFID", "Huge block", WithByte(Tag("")->Pack(), 73, 0xFF));
    // The record's kind must agree with the heading of its block: kind 3 is dropped here, as is
    // the unknown symbology 99.
    ASSERT_EQ(Import(list, &DataFontList::ReadBarCodeText, text), 1);
    ASSERT_EQ(Import(list, &DataFontList::ReadRfidText, text), 1);
    EXPECT_EQ(NamesOf(list), "Other size|Huge block");
    // The tag's record has 228 bytes instead of 168. It is not dropped like the one with the wrong
    // kind, but arrives as a Code 39 font.
    EXPECT_EQ(list[0]->AsBarCode()->GetSymbology(), Symbology::kCode39);
    // The overstated block size is replaced by the real one, so the result equals a sound record.
    EXPECT_EQ(list[1]->Pack(), Tag("Huge block")->Pack());
}

TEST_F(DataFonts, LegacyFiles) {
    // 32 characters fill the name field to its last byte, so the reader has to stop without a
    // terminator.
    const OString fullName(std::string(32, 'x').c_str());
    std::vector records{BarCode("One")->Pack(), WithByte(BarCode("Bad")->Pack(), kKindOffset, 3),
                        BarCode(fullName)->Pack()};
    for (ByteBuffer& record : records) record.SetSize(200);
    // Added after the others were padded to 200, so the file ends 32 bytes before this record is
    // complete.
    records.push_back(BarCode("Cut")->Pack());

    // A record has at least 168 bytes, so 0 and 167 cannot be right; 769 and the largest value are
    // refused as well.
    for (const u32 recordSize : {0u, 167u, 769u, 0xFFFFFFFFu}) {
        EXPECT_EQ(Import(list, &DataFontList::ReadLegacyFile, LegacyFile(recordSize, records)), 0) << recordSize;
    }
    EXPECT_EQ(Import(list, &DataFontList::ReadLegacyFile, "X" + LegacyFile(200, records).substr(1)), 0);

    // Bad has the wrong kind and Cut is incomplete. The record behind Bad is still found, because
    // reading goes on in steps of the stated 200 bytes.
    ASSERT_EQ(Import(list, &DataFontList::ReadLegacyFile, LegacyFile(200, records)), 2);
    EXPECT_EQ(NamesOf(list), "One|" + fullName);
    EXPECT_EQ(list[0]->resolution, 203);
}

}  // namespace
