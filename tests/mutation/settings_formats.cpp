// Settings files: the text form and the three older binary ones.
#include "core/fontui/data_fonts/symbology_options.h"
#include "core/library/base64.h"
#include "core/model/fonts/rfid_data_font.h"
#include "core/printer/driver_parts.h"
#include "core/printer/settings_file.h"
#include "core/settings/printer_info.h"
#include "dpl/dpl_memory.h"
#include "dpl/dpl_setting_keys.h"
#include "mutation/formats.h"
#include "mutation/page_tour.h"
#include "support/sample_settings.h"
#include "support/test_devmode.h"
#include "support/test_driver.h"

namespace {

using Pieces = std::vector<std::string>;

// Puts the size in front as four raw bytes, low byte first on Windows: Counted("First") is 05 00
// 00 00 and then the five letters.
std::string Counted(const std::string& bytes) { return ToText(AsBytes(static_cast<u32>(bytes.size()))) + bytes; }

// The number of the symbology goes into the name, so fonts of two symbologies never share one;
// value 3 gives "Bars 3".
std::unique_ptr<BarCodeDataFont> MakeBarCodeFont(Symbology symbology) {
    auto font = std::make_unique<BarCodeDataFont>();
    font->SetSymbology(symbology);
    font->SetName("Bars " + OString::FromInt(static_cast<int>(symbology)));
    return font;
}

// A printer that imports one file after the other, each into empty settings.
class Importer : NonCopyable {
public:
    explicit Importer(Campaign& campaign) {
        campaign.AllowWrites(driver.GetPrinter());
        campaign.AllowWrites(key, {kStockNode, kNetworkNode});
        // Kept for the whole campaign, as Import puts these defaults back after a file has changed
        // the printer's own.
        defaults.CreateDefault(driver->GetModel());
    }

    Driver& GetDriver() const { return *driver; }
    const PrinterSettingsKey& GetKey() const { return key; }

    // Also stores what was read and opens a new Driver on it. True when the file gave anything.
    bool Import(const std::string& content) {
        // Without this, settings from the file before would still be there and a later result
        // would depend on the order of the files.
        for (const char* node : {"DATA:", kStockNode, kNetworkNode}) key.Delete(node, true);
        // Here `last` still holds the counts of the previous import, so the defaults are written
        // only if that one replaced them. This has to come before ImportSettings fills `last`
        // anew.
        if (last.defaultPreset) OPrinterInfo(driver.GetPrinter().GetHandle()).SetDevMode(defaults.Get());
        driver.Reopen();
        driver->ImportSettings(directory.Write("in.tds", content), kAllSections, &last);
        // The counts decide, not the result of the call. A file that gave nothing is left unsaved.
        if (last == CountsRecord{}) return false;
        // Saving comes before reopening, because the new Driver has to start from what was stored.
        driver->SaveSettings();
        driver.Reopen();
        return true;
    }

    std::string Export() const {
        EXPECT_TRUE(driver->ExportSettings(directory.PathOf("out.tds"), kAllSections));
        return directory.Read("out.tds");
    }

private:
    // Stocks and network settings are kept for all printers of the computer.
    static constexpr char kStockNode[] = "Stock:";
    static constexpr char kNetworkNode[] = "NETWORK:";

    TempDirectory directory;
    TestDriver driver{Named(OptionsFor(kRfidModel))};
    // Initialized from `driver`, so it has to stay declared after it.
    PrinterSettingsKey key = driver.GetKey();
    DevModeRef defaults;
    CountsRecord last;
};

// The blocks of a settings file with something in every section, by their opening tags.
class SampleBlocks {
public:
    // Imports the sample, adds to the printer's settings what else should be in the file, and
    // takes the blocks from an export of it all. Whatever is added has to be stored or set in the
    // Driver before that Export.
    SampleBlocks(Importer& importer, const std::string& file) {
        EXPECT_TRUE(importer.Import(file));
        Driver& driver = importer.GetDriver();
        for (const Symbology symbology : ListBarCodeSymbologies()) {
            driver.GetDataFonts().AddOrReplace(MakeBarCodeFont(symbology));
        }
        driver.GetModel().WriteDefaultStatusSettings();
        EXPECT_TRUE(driver.GetStockList().GetHead()->Write(importer.GetKey(), "Settings:User Form:: "));
        DplMemorySizes().Save(importer.GetKey());
        importer.GetKey().SetBinary(kDplModuleInfoKey,
                                    AsBytes(DplPrinterModel::From(driver.GetModel()).GetModuleTable()));

        const Pieces blocks = SplitBehind(importer.Export(), "\r\n\r\n");
        header = blocks.front();
        for (const std::string& block : std::span(blocks).subspan(1)) {
            // Neighbours with the same tag form one kind: blocks tagged A, A, B give two kinds, of
            // two blocks and of one.
            if (kinds.empty() || GetTag(kinds.back().back()) != GetTag(block)) kinds.emplace_back();
            kinds.back().push_back(block);
        }
    }

    // Of a few blocks only, so that a block without damage cannot make the file count as accepted.
    std::string MakeFile(Mutator& mutator, u32 blockCount) const {
        // The header stays whole. Picking the kind first and then one of its blocks gives a kind
        // with a single block the same chance as the fonts, which have one for each symbology.
        std::string file = header;
        while (blockCount--) file += DamageBlock(mutator, mutator.Pick(mutator.Pick(kinds)));
        return file;
    }

private:
    // The text up to the first '>', without it. A block that has none is its own tag as a whole.
    static std::string GetTag(const std::string& block) { return block.substr(0, block.find('>')); }

    // Damage to blob text only ever fails its checksum, so the bytes inside are damaged and encoded again.
    static std::string DamageBlock(Mutator& mutator, const std::string& block) {
        Pieces lines = SplitBehind(block, "\n");
        bool hasDamage = false;
        for (std::string& line : lines) {
            // For a line without '=', find gives npos and adding 1 wraps to 0, so the line is
            // tried from its start.
            const size_t value = line.find('=') + 1;
            ByteBuffer blob;
            // Lines that are not blob text stay as they are, and so does one in four of the blobs.
            if (!DecodeBlobText(line.c_str() + value, blob) || mutator.OneIn(4)) continue;
            line.replace(value, line.npos, EncodeBlobText(ToBytes(DamageBlob(mutator, ToText(blob)))).GetNarrow());
            // The replacement ran to the end of the line and took the line break with it.
            line += "\r\n";
            hasDamage = true;
        }
        const std::string text = Concatenate(lines);
        // A block in which no blob was changed always gets damage to its text. One with a changed
        // blob gets it as well in one case of three, and otherwise keeps its text so that the new
        // blob can be read.
        return hasDamage && !mutator.OneIn(3) ? text : mutator.DamageText(text, kRegistryTextWords);
    }

    static std::string DamageBlob(Mutator& mutator, const std::string& blob) {
        // Three in four presets get damage inside the device mode only, under a new header whose
        // count fits the new size. The rest are damaged anywhere, header included.
        const bool isPreset = blob.starts_with("DM32") && !mutator.OneIn(4);
        return isPreset ? "DM32" + Counted(DamageDevMode(mutator, blob.substr(sizeof(PresetBlobHeader))))
                        : mutator.DamageBytes(blob);
    }

    std::string header;
    std::vector<Pieces> kinds;
};

// What was stored must also come out again.
bool ImportAndExport(Importer& importer, const std::string& file) {
    // Exports only if the import gave something. The result tells the campaign whether the file
    // was accepted.
    return importer.Import(file) && !importer.Export().empty();
}

// Asks what the dialog of a bar-code font asks, and makes one choice in it.
void EditBarCodeFont(Mutator& mutator, BarCodeDataFont& font, const PrinterModel& model) {
    font.ConvertToResolution(model.GetXResolution());
    // Each value is set to what it already is, which takes values from a damaged record through
    // the setters.
    font.SetModuleWidth(font.GetModuleWidth());
    font.SetRatio(font.GetRatio());
    font.SetHumanReadable(font.GetHumanReadable());
    const OptionForm form = DescribeSymbologyOptions(font, model.GetCapabilities());
    if (form.GetControls().IsEmpty()) return;
    const OptionControl& control = mutator.Pick(form.GetControls());
    // Controls without a store function or without entries offer nothing to choose.
    if (control.store && !control.entries.IsEmpty()) control.store(mutator.Pick(control.entries).value);
}

}  // namespace

void MutateSettingsFile(Campaign& campaign) {
    const std::string sample = MakeSampleSettingsFile();
    Importer importer(campaign);
    // Building the blocks uses the importer and leaves the sample's settings in it; the first
    // Import of the run clears them.
    const SampleBlocks blocks(importer, sample);
    campaign.Run(
        [&](Mutator& mutator) { return ImportAndExport(importer, blocks.MakeFile(mutator, 1 + mutator.Below(2))); });
}

void MutateSettingsInPages(Campaign& campaign) {
    const std::string sample = MakeSampleSettingsFile();
    // Declared before the importer, and so destroyed after the importer's Driver.
    PageTour tour;
    Importer importer(campaign);
    const SampleBlocks blocks(importer, sample);
    campaign.Run([&](Mutator& mutator) {
        constexpr u32 kBlockCount = 12;
        // Many blocks at once give the pages more to show. A file that gave nothing ends here,
        // before any page is opened.
        if (!importer.Import(blocks.MakeFile(mutator, kBlockCount))) return false;
        tour.ShowDocumentPages(importer.GetDriver());
        tour.ShowFonts(importer.GetDriver());
        return true;
    });
}

// The blob of a bar-code or RFID font by itself, for it has many more words than whole files can get through.
void MutateDataFontRecord(Campaign& campaign) {
    const ModelPrinter printer(kRfidModel);
    const PrinterModel& model = *printer.model;
    const std::span symbologies = ListBarCodeSymbologies();
    campaign.Run([&](Mutator& mutator) {
        RfidDataFont tag;
        tag.ApplyModelDefaults(model);
        // One record in eight starts as an RFID font, the others as a bar-code font of a random
        // symbology.
        std::string record = ToText(mutator.OneIn(8) ? tag.Pack() : MakeBarCodeFont(mutator.Pick(symbologies))->Pack());
        // Damages at least once and goes on in two cases of three, which makes three rounds on
        // average.
        do {
            record = mutator.DamageBytes(record);
        } while (!mutator.OneIn(3));

        // The record is tried as an RFID font first, whichever kind it was made from, and as a
        // bar-code font only if that fails.
        if (tag.Unpack(Guard(record))) {
            tag.ApplyModelDefaults(model);
            return tag.IsSupportedByModel(model);
        }
        BarCodeDataFont font;
        if (!font.Unpack(Guard(record))) return false;
        // Asked before the edit, which changes the font; the result has to tell about the record
        // as it was read.
        const bool isSupported = font.IsSupportedByModel(model);
        EditBarCodeFont(mutator, font, model);
        return isSupported;
    });
}

void MutateOlderStockFile(Campaign& campaign) {
    Importer importer(campaign);
    // The name has to fill eight chars with its closing zero, as "Stock A" does; a literal of
    // another length does not compile.
    const auto makeRecord = [](i32 width, const char(&name)[8]) {
        return ToText(AsBytes(FormData{.width = width, .length = 30'000})) + ToText(AsBytes(name));
    };
    // The count is the size of one record. The second record follows directly, without a count of
    // its own.
    const std::string sample = "TFM1" + Counted(makeRecord(50'000, "Stock A")) + makeRecord(70'000, "Stock B");
    campaign.Run([&](Mutator& mutator) { return ImportAndExport(importer, mutator.DamageBytes(sample)); });
}

void MutateOlderPresetFile(Campaign& campaign) {
    Importer importer(campaign);
    const DevModeRef devMode(importer.GetDriver().GetDevMode());
    // Copied to strings once, so that every round damages the same original, however often the
    // Driver is reopened.
    const std::string wide = ToText(devMode.GetBytes());
    const std::string ansi = ToText(ToAnsiBytes(devMode));
    campaign.Run([&](Mutator& mutator) {
        const auto makeBlock = [&] {
            // Counted runs after the damage, so the count fits the damaged bytes.
            return mutator.OneIn(2) ? "DM32" + Counted(DamageDevMode(mutator, wide))
                                    : "DM16" + Counted(mutator.DamageBytes(ansi));
        };
        std::string file = makeBlock();
        // A file of a single preset has no texts.
        if (!mutator.OneIn(3)) {
            // In two files of three, a name and a description follow the preset, and then a second
            // preset with its own. The damage here can also hit the counts of the texts.
            file += mutator.DamageBytes(Counted("First") + Counted("A description"));
            file += makeBlock() + Counted("Second") + Counted("");
        }
        // Three files in four keep their block headers whole; in the fourth the damage can fall
        // anywhere.
        return ImportAndExport(importer, mutator.OneIn(4) ? mutator.DamageBytes(file) : file);
    });
}

void MutateOlderFontFile(Campaign& campaign) {
    Importer importer(campaign);
    const std::span symbologies = ListBarCodeSymbologies();
    campaign.Run([&](Mutator& mutator) {
        const auto makeRecord = [&] { return ToText(MakeBarCodeFont(mutator.Pick(symbologies))->Pack()); };
        // As in the stock file, only the first record has a count before it.
        std::string file = "TBF1" + Counted(makeRecord());
        if (mutator.OneIn(2)) file += makeRecord();
        return ImportAndExport(importer, mutator.DamageBytes(file));
    });
}
