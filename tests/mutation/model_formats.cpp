// The model data: archives, and the ".d" files in them.
#include "core/library/base64.h"
#include "core/library/file.h"
#include "core/model/database/model_cache.h"
#include "core/model/devmode/devmode_ref.h"
#include "dpl/dpl_devmode_part.h"
#include "mutation/formats.h"
#include "mutation/page_tour.h"
#include "support/model_bench.h"
#include "support/test_driver.h"

namespace {

constexpr char kManufacturerCode[] = "mu";

OString GetArchivePath(const std::string& code) {
    return GetModuleDirectory() + '\\' + kManufacturerCode + '#' + code.c_str() + ".ddz";
}

// A copy of a shipped model. Its manufacturer's base archive is read first, so a damaged file that is put there hides
// the sound one.
class DamagedModel : NonCopyable {
public:
    DamagedModel(Campaign& campaign, const ModelProfile& original)
        : data(original), printer(data.SetManufacturerCode(kManufacturerCode).Install()) {
        campaign.AllowWrites(printer);
        ZipArchive archive;
        archive.AddArchive(GetArchivePath(data.GetModelCode()));
        for (const OString& name : archive.ListEntries()) {
            if (name.EndsWith(".d")) files.push_back({name.GetNarrow(), ToText(archive.GetEntryData(name))});
        }
    }
    ~DamagedModel() { OFile::Delete(GetArchivePath("base")); }

    // No model of the printer may be open.
    const TestPrinter& Damage(Mutator& mutator, u32 fileCount) const {
        std::vector<TestEntry> damaged;
        while (fileCount--) {
            const auto& [name, text] = mutator.Pick(files);
            damaged.push_back({name, name == "CustomData.d" ? DamageRecord(mutator, text) : DamageFile(mutator, text)});
        }
        EXPECT_TRUE(OFile::WriteAll(GetArchivePath("base"), BuildArchive(damaged, ZipMethod::kStored)));

        printer.GetKey().Delete("DATA:", true);
        ArchiveCache::Destroy();
        ArchiveCache::Create();
        ModelObjectCache::Destroy();
        ModelObjectCache::Create();
        return printer;
    }

private:
    // A model reads only some sections of a file, so the long files get more damage.
    static std::string DamageFile(Mutator& mutator, std::string text) {
        static constexpr std::string_view kWords[] = {"[",      "]",   "[.default]", "+=",   "!",      " in",
                                                      " mm",    "-",   ".",          "true", "false",  "(MU)",
                                                      "Model:", "0,0", "1-0",        "0x0",  "32767x1"};
        constexpr size_t kBytesPerRound = 1000;
        for (size_t rounds = 1 + text.size() / kBytesPerRound; rounds > 0; --rounds) {
            text = mutator.DamageText(text, kWords);
        }
        return text;
    }

    static std::string DamageRecord(Mutator& mutator, std::string text) {
        constexpr std::string_view kKey = "\nData=";
        const size_t start = text.find(kKey) + kKey.size();
        const size_t length = text.find_first_of("\r\n", start) - start;
        ByteBuffer record = ToBytes(text.substr(start, length));
        Base64DecodeInPlace(record);
        record = ToBytes(mutator.DamageBytes(ToText(record)));
        Base64EncodeInPlace(record);
        text.replace(start, length, ToText(record));
        return mutator.OneIn(4) ? DamageFile(mutator, text) : text;
    }

    CustomModel data;
    TestPrinter printer;
    std::vector<TestEntry> files;
};

void AskAboutFonts(const PrinterModel& model) {
    model.GetCharacterSets();
    model.GetTrueTypeEncodingClass();
    for (const OString& encoding : model.GetEncodings()) model.GetDescription(encoding);
    for (const OString& provider : model.GetFontProviders()) model.GetFontOptionKeys(provider);
    FontGroupInfo info;
    for (const OString& group : model.GetFontGroups()) std::ignore = model.GetFontGroup(group, info);
}

void AskEverything(const DplPrinterModel& model) {
    model.GetDriverInfo();
    model.GetManufacturerInfo();
    model.GetCapabilities();
    model.GetRfidCapabilities();
    model.GetDefaultPaperWidth();
    model.GetModuleTable();
    model.GetDefaultPostPrintAction();
    model.GetLabelRetriesDefault();
    model.GetTransponderPositionMaximum();
    EXPECT_GE(model.CountEncodings(), 1);
    AskAboutFonts(model);

    DevModeRef devMode;
    devMode.CreateDefault(model);
    devMode.Normalize(model);
    FindDplDevModePart(devMode.Get())->Validate(model, model.GetSettingsKey());
    const GuardedBuffer answer(4096);
    for (const u16 capability : {DC_PAPERSIZE, DC_MINEXTENT, DC_MAXEXTENT, DC_ENUMRESOLUTIONS}) {
        model.GetDeviceCapability(capability, answer.data(), devMode.Get());
    }
}

// No question to a model fails. Its data counts as accepted while it still has a resolution and a paper size.
bool IsUsable(const PrinterModel& model) {
    return model.GetXResolution() > 0 && model.GetMaximumStockWidth().GetMicrometres() > 0;
}

}  // namespace

// Accepted when an entry can still be read.
void MutateArchive(Campaign& campaign) {
    const std::vector<TestEntry> entries = {{"Model.d", "[A]\r\nKey=Value\r\nKey+=Value\r\n"},
                                            {"Font.d", std::string(300, 'x')}};
    const std::string samples[] = {ToText(BuildArchive(entries, ZipMethod::kStored)),
                                   ToText(BuildArchive(entries, ZipMethod::kDeflated))};
    const TempDirectory directory;
    campaign.Run([&](Mutator& mutator) {
        ZipArchive archive;
        archive.AddArchive(directory.Write("in.ddz", mutator.DamageBytes(mutator.Pick(samples))));
        bool gaveEntry = false;
        for (const OString& name : archive.ListEntries()) {
            const ZipEntry* entry = archive.FindEntry(name);
            if (!entry) continue;
            const std::string content = ToText(entry->GetData());
            EXPECT_TRUE(content.empty() || std::ranges::count(entries, content, &TestEntry::content)) << content;
            gaveEntry = true;
        }
        return gaveEntry;
    });
}

void MutateModelFile(Campaign& campaign) {
    const DamagedModel models[] = {{campaign, kIndustrialModel}, {campaign, kRfidModel}, {campaign, kTwoColorModel}};
    campaign.Run([&](Mutator& mutator) {
        const auto model = OpenModel(mutator.Pick(models).Damage(mutator, 3));
        AskEverything(*model);
        return IsUsable(*model);
    });
}

void MutateModelFileInPages(Campaign& campaign) {
    PageTour tour;
    const DamagedModel models[] = {{campaign, kIndustrialModel}, {campaign, kRfidModel}, {campaign, kTwoColorModel}};
    campaign.Run([&](Mutator& mutator) {
        const auto driver = OpenTestDriver(mutator.Pick(models).Damage(mutator, 8));
        tour.ShowDocumentPages(*driver);
        tour.ShowFonts(*driver);
        return IsUsable(driver->GetModel());
    });
}
