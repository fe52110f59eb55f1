/*
 * Checks how a list of paper forms is numbered, cleared of duplicate names, stored, and read from
 * text and from the older binary file. The fixture's list comes from a store without forms and so
 * holds just the model's user form, with paper id 256. Normalize sorts the forms, drops duplicates
 * and gives out ids from 257, which is why tests call it before they look at ids, unless a load or
 * an import has already done so.
 */
#include "core/model/media/media_test_support.h"

namespace {

constexpr FormData kLabel = {.width = 50000, .length = 30000};

FormData Label(i32 width, u32 flags = FormData::kEditable) { return {.width = width, .length = 30000, .flags = flags}; }

// "name=paper id" of every item.
OString Describe(const StockList& stocks) {
    StringArray items;
    for (const FormItem& item : stocks) items.Add(item.GetName() + '=' + OString::FromInt(item.GetPaperId()));
    return items.Join(" ");
}

OString DataLine(const FormData& data) { return "Data=" + EncodeBlobText(AsBytes(data)) + "\r\n"; }

class Stocks : public MediaTest {
protected:
    StockList Loaded() const {
        StockList loaded;
        loaded.Load(model);
        return loaded;
    }

    StockList stocks = Loaded();
};

TEST_F(Stocks, StartWithTheUserFormOfTheModel) {
    EXPECT_EQ(Describe(stocks), "USER=256");
    EXPECT_EQ(stocks.GetHead()->GetData(), (FormData{101600, 152400, 1270, 1270, 0, 0, FormData::kUserForm}));
    const ScopedPlatform windows9x("system");
    EXPECT_EQ(Describe(StockList(model)), "User Defined=256");
}

TEST_F(Stocks, AreNumberedInAnsiOrderAndOversizeOnesAreNotOffered) {
    // In code page 1252 the euro sign sorts before the umlaut, and both ideographs are "?".
    for (const wchar_t* name : {L"\u00C4", L"b", L"\u4E8C", L"\u20AC", L"\u4E00", L"B"})
        stocks.Append(MakeStock(name, kLabel));
    // 118100 and 10 still fit, while the next item's 118111 is one too many. Oversize items get id
    // 0 and use up no number, so Fits follows B=259 with 260.
    stocks.Append(MakeStock("Fits", {.width = 118100, .length = 1, .rightMargin = 10}));
    stocks.Append(MakeStock("Big", {.width = 118100, .length = 1, .rightMargin = 11}));
    // In 32 bits this length and margin would add up to -2 and seem to fit.
    stocks.Append(MakeStock("Endless", {.width = 1, .length = INT32_MAX, .topMargin = INT32_MAX}));
    stocks.Normalize();

    EXPECT_EQ(Describe(stocks),
              L"USER=256 \u4E00=257 \u4E8C=258 B=259 Big=0 Endless=0 Fits=260 b=261 \u20AC=262 \u00C4=263");
    EXPECT_EQ(stocks.FindByName("Big"), nullptr);
    EXPECT_EQ(stocks.FindByPaperId(0), nullptr);
    EXPECT_EQ(stocks.GetNextListed(stocks.FindByName("B")), stocks.FindByPaperId(260));
}

TEST_F(Stocks, OneOfEachNameSurvives) {
    constexpr u32 kProtected = 0;
    constexpr u32 kEditable = FormData::kEditable;
    // A protected item beats an editable one in either order, and the user form beats a protected
    // one. Of two editable items the later stays, of two protected ones the first.
    const struct {
        std::vector<u32> flags;
        int survivor;
    } kCases[] = {
        {{kEditable, kProtected}, 1},  {{kProtected, kEditable}, 0},           {{kEditable, kEditable}, 1},
        {{kProtected, kProtected}, 0}, {{kProtected, FormData::kUserForm}, 1}, {{kProtected, kEditable, kEditable}, 0}};
    for (const auto& test : kCases) {
        stocks.DeleteAll();
        // The count before the append becomes the width, so the width tells which of the equal
        // names survived, starting from 0.
        for (const u32 flags : test.flags) stocks.Append(MakeStock("b", Label(stocks.GetCount(), flags)));
        stocks.Append(MakeStock("a", kLabel));
        stocks.Normalize();
        ASSERT_EQ(stocks.GetCount(), 2);
        EXPECT_EQ(stocks.FindByName("b")->GetData().width, test.survivor);
        EXPECT_EQ(stocks.FindByName("a")->GetPaperId(), 257);
    }
}

TEST_F(Stocks, AreStoredInThreePlaces) {
    EXPECT_FALSE(stocks.Save(model));
    EXPECT_EQ(store.GetValueSize("Stock:Total"), -1);

    stocks.GetHead()->GetData().length = 7000;
    for (const char* name : {"A", "B", "C"}) stocks.Append(MakeStock(name, kLabel));
    // This form is too wide to be offered and gets id 0, yet it has to be stored all the same,
    // under a node of its own.
    stocks.Append(MakeStock("Family", Label(200000, FormData::kModelFamily)));
    stocks.Normalize();
    ASSERT_TRUE(stocks.Save(model));
    EXPECT_FALSE(stocks.Save(model));
    EXPECT_EQ(store.GetString("Settings:User Form:: Name"), "USER");
    EXPECT_EQ(store.GetString("Stock:otw/Form 01:: Name"), "Family");
    EXPECT_EQ(store.GetRecord<FormData>("Stock:Form 03:: Data"), kLabel);
    EXPECT_EQ(Loaded().GetHash(), stocks.GetHash());

    stocks.Remove(stocks.FindByName("A"));
    ASSERT_TRUE(stocks.Save(model));
    // B and C moved up to 01 and 02, so the values of entry 03 have to be deleted.
    EXPECT_EQ(ValueNames("Stock:").Join("|"), "Form 01: Data|Form 01: Name|Form 02: Data|Form 02: Name|Total");
    EXPECT_EQ(Describe(Loaded()), "USER=256 B=257 C=258 Family=0");
}

TEST_F(Stocks, AnEditOutsideTheAnsiCodePageIsSaved) {
    FormItem* stock = stocks.Append(MakeStock(L"\u4E00", kLabel));
    ASSERT_TRUE(stocks.Save(model));
    // Both names are "?" in code page 1252, so the change shows only in the wide text.
    stock->SetName(L"\u4E8C");
    EXPECT_TRUE(stocks.Save(model));
    EXPECT_EQ(Describe(Loaded()), L"USER=256 \u4E8C=257");
}

TEST_F(Stocks, AFailedSaveIsTriedAgain) {
    // Plain forms are values of the stock node itself. Only a family form needs a node below it,
    // and that is what the block prevents.
    stocks.Append(MakeStock("Family", Label(50000, FormData::kModelFamily)));
    BlockNodesUnder("Stock:");
    EXPECT_FALSE(stocks.Save(model));
    store.Delete("Stock:", true);
    EXPECT_TRUE(stocks.Save(model));
    EXPECT_EQ(Describe(Loaded()), "USER=256 Family=257");
}

TEST_F(Stocks, DamagedEntriesAndAHugeTotalAreSkipped) {
    const auto put = [&](const OString& entry, const OString& name, Bytes data) {
        store.SetString("Stock:Form " + entry + ":: Name", name);
        store.SetBinary("Stock:Form " + entry + ":: Data", data);
    };
    put("01", "", AsBytes(kLabel));
    // The seven 32-bit fields of FormData take 28 bytes, so this record is one byte short.
    put("02", "Short", AsBytes(kLabel).first(27));
    put("20", "Twice", AsBytes(Label(20)));
    put("100", "Twice", AsBytes(Label(100)));
    put("2000", "Far", AsBytes(kLabel));
    // Entry 2000 lies just past this total. Of the two editable items named Twice the later is
    // kept, with width 100.
    store.SetDword("Stock:Total", 1999);
    EXPECT_EQ(Describe(Loaded()), "USER=256 Twice=257");
    EXPECT_EQ(Loaded().FindByName("Twice")->GetData().width, 100);

    // Now entry 2000 is reached. The save below writes it as entry 01 and clears the old entries,
    // including the damaged ones.
    store.SetDword("Stock:Total", UINT32_MAX);
    stocks.Load(model);
    stocks.Remove(stocks.FindByName("Twice"));
    ASSERT_TRUE(stocks.Save(model));
    EXPECT_EQ(ValueNames("Stock:").Join("|"), "Form 01: Data|Form 01: Name|Total");
    EXPECT_EQ(Describe(Loaded()), "USER=256 Far=257");
}

TEST_F(Stocks, TravelAsText) {
    const FormData locked = {1, 2, 3, 4, 5, 6, FormData::kModelFamily};
    stocks.Append(MakeStock("Two\r\nlines", locked));
    const OString text = Export(stocks, 1);
    EXPECT_EQ(text, "<stock>\r\nName=Two  lines\r\n" + DataLine(locked) + "</stock>\r\n\r\n");

    StockList imported(model);
    EXPECT_EQ(imported.ReadText(OpenText(text), model), 1);
    // An item imported without a Protected line becomes editable and keeps its other flags.
    EXPECT_EQ(imported.FindByName("Two  lines")->GetData(),
              (FormData{1, 2, 3, 4, 5, 6, FormData::kModelFamily | FormData::kEditable}));
}

TEST_F(Stocks, TextBlocksNeedANameDataAndAMatchingPrinter) {
    stocks.Append(MakeStock("Kept", kLabel));
    const OString data = DataLine(Label(1));
    // Only Locked and Late are taken. The others lack the data, a whole record, a name, the right
    // model or the closing tag. Protected counts only if it comes before Data, so Late stays
    // editable.
    const OString text =
        "<stock>\nName=Kept\n</stock>\n"
        "<stock>\nName=Kept\nData=" +
        EncodeBlobText(AsBytes(kLabel).first(27)) +
        "\n</stock>\n"
        "<stock>\n" +
        data +
        "</stock>\n"
        "<stock model='Other'>\nName=Foreign\n" +
        data +
        "</stock>\n"
        "<stock driver='ind'>\nName=Locked\nProtected=true\n" +
        data +
        "</stock>\n"
        "<stock>\nName=Late\n" +
        data +
        "Protected=true\n</stock>\n"
        "<stock>\nName=Open\n" +
        data;
    EXPECT_EQ(stocks.ReadText(OpenText(text), model), 2);
    ASSERT_EQ(Describe(stocks), "USER=256 Kept=257 Late=258 Locked=259");
    EXPECT_EQ(stocks.FindByName("Kept")->GetData(), kLabel);
    EXPECT_TRUE(stocks.FindByName("Late")->IsEditable());
    EXPECT_FALSE(stocks.FindByName("Locked")->IsEditable());
}

TEST_F(Stocks, TheOlderFileGivesItsWholeRecords) {
    const auto makeFile = [](std::string_view magic, u32 recordSize) {
        ByteBuffer bytes = ToBytes(magic);
        bytes.Append(AsBytes(recordSize));
        using namespace std::string_view_literals;
        // A name takes four bytes or ends at a zero, which the sv literals preserve. The second
        // name is therefore empty, and "Cut" leaves its record at 31 of 32 bytes, so two of the
        // four records are read.
        for (const std::string_view name : {"Ab\0x"sv, "\0xyz"sv, "Full"sv, "Cut"sv}) {
            bytes.Append(AsBytes(Label(50000, FormData::kModelFamily)));
            bytes.Append(ToBytes(name));
        }
        return bytes;
    };
    EXPECT_EQ(stocks.ReadLegacyFile(OpenFile(makeFile("TFM2", 32))), 0);
    // A record smaller than the 28 bytes of FormData, or of an impossible size, makes the file
    // unusable.
    for (const u32 size : {0u, 27u, UINT32_MAX}) EXPECT_EQ(stocks.ReadLegacyFile(OpenFile(makeFile("TFM1", size))), 0);

    EXPECT_EQ(stocks.ReadLegacyFile(OpenFile(makeFile("TFM1", 32))), 2);
    ASSERT_EQ(Describe(stocks), "USER=256 Ab=257 Full=258");
    // The family flag in the file's record is not taken over.
    EXPECT_EQ(stocks.FindByName("Full")->GetData(), kLabel);
}

}  // namespace
