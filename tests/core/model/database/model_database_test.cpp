/*
 * Checks how a database finds its way from a printer's driver section to the sections linked
 * behind it, and where the values it reads there come from. InstallChain builds a model whose
 * sections name themselves, BoundDatabase selects one and returns that name, and the tests compare
 * it with the link that should have been followed. Sections and values may be remembered or kept
 * in the printer's settings, so some tests change a setting and read again before and after
 * InvalidateRecords.
 */
#include "core/model/database/model_database.h"

#include "core/settings/printer_info.h"
#include "support/test_models.h"

namespace {

using enum ModelSectionLevel;

// Every section says which it is in its key "Here".
TestPrinterOptions InstallChain(CustomModel& model, const std::string& modelLink = "Model:First") {
    // A link reads File:Section. Without a file, as in Manufacturer=Maker, it points into the file
    // that holds the link, here Driver.d.
    model.Put("Driver.d", "[" + model.GetDriverName() + "]\nHere=driver\nManufacturer=Maker\nModel=" + modelLink +
                              "\n[Maker]\nHere=maker\n[Local]\nHere=local model\nFont=Font:Fonts");
    model.Put("Model.d",
              "[First]\nHere=first model\nFont=Font:Fonts\nBarCode=A\nDrawing=B\nFeatures=C\nMethod=D\n"
              "RFID=E\n~CustomData=F\nExtra=G\n"
              "[Second]\nHere=second model\nBarCode=B\n"
              "[A]\nHere=a\n[B]\nHere=b\n[C]\nHere=c\n[D]\nHere=d\n[E]\nHere=e\n[F]\nHere=f\n[G]\nHere=g");
    model.Put("Font.d",
              "[Fonts]\nHere=fonts\nEncodings=Codes\n"
              "DefaultFont.Text.Name=A name that is longer than the field\nDefaultFont.Text.Size=12\n"
              "DefaultFont.BarCode.Weight=700\n"
              "[Codes]\nHere=codes\nSans=850,1252\n[Other]\nHere=other fonts");
    return model.Install();
}

class BoundDatabase : public ModelDatabase {
public:
    explicit BoundDatabase(const TestPrinter& printer) { Bind(OPrinterInfo(printer.GetName())); }

    OString Visit(ModelSectionLevel level) {
        SelectLevel(level);
        return GetValue("Here");
    }
    OString Visit(const OString& name) {
        SelectByName(name);
        return GetValue("Here");
    }
};

TEST(ModelDatabase, FollowsTheSectionChain) {
    CustomModel model;
    const TestPrinter printer(InstallChain(model));
    BoundDatabase database(printer);

    // The encodings come first, while nothing is selected yet, so the way there has to pass
    // through the driver, model and font sections, each of which holds the next link. The last row
    // is a bare number instead of a named level and must read as empty.
    const std::pair<ModelSectionLevel, const char*> levels[] = {
        {kEncodings, "codes"}, {kDriver, "driver"}, {kManufacturer, "maker"}, {kModel, "first model"},
        {kBarCode, "a"},       {kDrawing, "b"},     {kFeatures, "c"},         {kFont, "fonts"},
        {kMethod, "d"},        {kRfid, "e"},        {kCustomData, "f"},       {ModelSectionLevel{11}, ""},
    };
    for (const auto& [level, here] : levels) EXPECT_EQ(database.Visit(level), here);

    // A name with a colon selects directly, and the name of a level works in any case. Extra is no
    // level, so it is followed as a link of the model section, Extra=G, and reads "g".
    const std::pair<const char*, const char*> names[] = {
        {"Font:Other", "other fonts"}, {"DRIVER", "driver"}, {"manufacturer", "maker"}, {"model", "first model"},
        {"encodings", "codes"},        {"Extra", "g"},       {"Missing", ""},
    };
    for (const auto& [name, here] : names) EXPECT_EQ(database.Visit(name), here) << name;
}

TEST(ModelDatabase, FindsAModelLinkWithoutAFileAgainFromAnotherFile) {
    CustomModel model;
    const TestPrinter printer(InstallChain(model, "Local"));
    BoundDatabase database(printer);
    // Selecting the font first moves the database on to Font.d. The bare link "Local" must still
    // be looked up in Driver.d, where it stands, because Font.d has no such section.
    EXPECT_EQ(database.Visit(kFont), "fonts");
    EXPECT_EQ(database.Visit(kModel), "local model");
}

TEST(ModelDatabase, PrinterSettingsReplaceLinks) {
    CustomModel model;
    const TestPrinter printer(InstallChain(model));
    BoundDatabase database(printer);
    // The setting names a section only, and it is found in Font.d, the file of the link it
    // replaces.
    printer.GetKey().SetString("Settings:Table/Font", "Other");
    EXPECT_EQ(database.Visit(kFont), "other fonts");

    // The way to the font led through the model, so the model's section was already known before
    // this setting is written.
    printer.GetKey().SetString("Settings:Table/Model", "Second");
    EXPECT_EQ(database.Visit(kModel), "first model") << "the model's section is remembered";
    database.InvalidateRecords();
    EXPECT_EQ(database.Visit(kModel), "second model");
    // Section Second links to B where First links to A, so this shows that the links behind the
    // new model are followed afresh as well.
    EXPECT_EQ(database.Visit(kBarCode), "b");
}

TEST(ModelDatabase, PrefersTheManufacturersValues) {
    CustomModel model;
    // A key may carry a manufacturer code in brackets, matched here without regard to case. For
    // "dt", own(DT) replaces own, so its value is "0,2". The blank empty(DT) does not count, which
    // leaves empty=1, and other(TT) belongs to another code.
    model.SetManufacturerCode("dt").Put("Keys.d", "[A]\nown=1\nown(DT)=0,2\nempty=1\nempty(DT)=\nother=1\nother(TT)=0");
    const TestPrinter printer(model.Install());
    BoundDatabase database(printer);
    database.SelectByName("Keys:A");

    EXPECT_EQ(database.GetValue("own"), "0,2");
    EXPECT_EQ(database.GetInt("own"), 0);
    EXPECT_TRUE(database.ListContains("own", "2"));
    EXPECT_TRUE(database.GetBool("empty"));
    EXPECT_TRUE(database.GetBool("other"));
}

TEST(ModelDatabase, TheBaseArchiveHidesTheModelsEntry) {
    CustomModel model;
    // The section Brady exists in the base archive too, and that one is read. Own.d stands in the
    // model's archive alone, which proves that the archive is open at all.
    model.SetManufacturerCode("tw").Put("Manufacturer.d", "[Brady]\nCompanyName=Own").Put("Own.d", "[A]\nHere=own");
    const TestPrinter printer(model.Install());
    BoundDatabase database(printer);
    EXPECT_EQ(database.Visit("Own:A"), "own");
    database.SelectByName("Manufacturer:Brady");
    EXPECT_EQ(database.GetValue("CompanyName"), "Brady");
}

TEST(ModelDatabase, KeepsFontEncodingsInThePrintersSettings) {
    CustomModel model;
    const TestPrinter printer(InstallChain(model));
    const PrinterSettingsKey key = printer.GetKey();
    BoundDatabase database(printer);

    EXPECT_EQ(database.GetFontEncodings("Sans"), "850,1252");
    EXPECT_EQ(database.GetFontEncodings("Unknown"), "");
    EXPECT_EQ(key.GetString("MODEL:FontEncodings/Sans"), "850,1252");
    // The unknown font has been stored as an empty value, otherwise the default "absent" would
    // come back.
    EXPECT_EQ(key.GetString("MODEL:FontEncodings/Unknown", "absent"), "");

    // Overwriting the stored value shows that the next answer comes from the settings and not from
    // Font.d. InvalidateRecords then makes the database read the model again.
    key.SetString("MODEL:FontEncodings/Sans", "");
    EXPECT_EQ(database.GetFontEncodings("Sans"), "");
    database.InvalidateRecords();
    EXPECT_EQ(database.GetFontEncodings("Sans"), "850,1252");
}

TEST(ModelDatabase, ReadsDefaultFonts) {
    CustomModel model;
    const TestPrinter printer(InstallChain(model));
    // The prefix and a space take 3 characters, so 28 of the name remain and the result has 31. A
    // value the model does not give falls back: weight to 400, size to 0, and the name to nothing
    // but the prefix.
    const auto [text, barCode] = BoundDatabase(printer).GetDefaultFonts("XY");
    EXPECT_STREQ(text.name, "XY A name that is longer than t");
    EXPECT_EQ(std::pair(+text.size, +text.weight), std::pair(12, 400));
    EXPECT_STREQ(barCode.name, "XY ");
    EXPECT_EQ(std::pair(+barCode.size, +barCode.weight), std::pair(0, 700));
}

TEST(ModelDatabase, ReadsWords) {
    EXPECT_EQ(ModelDatabase::ParseAnchor("baseline/RIGHT"), ModelAnchor::kBaselineRight);
    // A word that names no anchor gives the top left one.
    EXPECT_EQ(ModelDatabase::ParseAnchor("Bottom"), ModelAnchor::kTopLeft);
    EXPECT_EQ(ModelDatabase::ParseThicknessAnchor("Edge"), ModelDatabase::ParseThicknessAnchor("outer"));
    EXPECT_NE(ModelDatabase::ParseThicknessAnchor("Edge"), ModelDatabase::ParseThicknessAnchor(""));
    EXPECT_EQ(ModelDatabase::ParseTracking("right"), StockTracking::kRight);
    EXPECT_EQ(ModelDatabase::ParseTracking(""), StockTracking::kLeft);
}

TEST(ModelDatabase, APrinterThatComesBackWithAnotherDriverGetsOtherRecords) {
    // Both rounds use the same printer name, so records remembered under the name alone would give
    // the second round 203 instead of 300.
    for (const auto& [model, dpi] : {std::pair(kDesktopModel, 203), std::pair(kIndustrialModel, 300)}) {
        TestPrinterOptions options = OptionsFor(model);
        options.name = "Returning Printer";
        const TestPrinter printer(options);
        BoundDatabase database(printer);
        database.LoadModelData();
        EXPECT_EQ(database.GetModelData().resolutions[0].x, dpi);
    }
}

}  // namespace
