// How the time of importing, listing and exporting grows with the number of stocks or fonts.

#include "bench/benchmarks.h"
#include "bench/sheet_timing.h"
#include "core/library/file.h"
#include "core/model/fonts/bar_code_data_font.h"
#include "core/model/fonts/data_font_list.h"
#include "core/model/fonts/downloaded_font.h"
#include "core/model/fonts/font_mapping.h"
#include "core/model/media/stock_list.h"

namespace {

constexpr int kRounds = 5;
// Ten times the items may take up to 12 times as long. That leaves some slack over linear growth,
// while quadratic growth would come to about 100.
constexpr double kLimit = 12;
constexpr int kFew = 100;
constexpr int kMany = 1000;

void WriteStocks(OutputStream& out, const StringArray& names) {
    StockList stocks;
    for (const OString& name : names) {
        FormItem* stock = stocks.Append(std::make_unique<FormItem>());
        stock->SetName(name);
        stock->SetData({.width = 50'000, .length = 25'000});
    }
    stocks.WriteText(out);
}

void WriteBarCodeFonts(OutputStream& out, const StringArray& names) {
    DataFontList fonts;
    for (const OString& name : names) {
        auto font = std::make_unique<BarCodeDataFont>();
        font->SetName(name);
        fonts.AddOrReplace(std::move(font));
    }
    fonts.WriteBarCodeText(out);
}

void WriteAliasFonts(OutputStream& out, const StringArray& names) {
    FontMappingList fonts;
    for (const OString& name : names) {
        // The aliases differ in their source names alone, and share one target.
        fonts.Add(FontMapping{.sourceName = name, .targetName = "Font 1", .kind = FontMapping::Kind::kAlias});
    }
    fonts.WriteAliasText(out);
}

void WriteDownloadedFonts(OutputStream& out, const StringArray& names) {
    DownloadedFontList fonts;
    for (const OString& name : names) fonts.Add(DownloadedFont{.faceName = name});
    fonts.WriteText(out);
}

// One for each way in which lists are stored.
struct ListKind {
    const char* name;
    u32 section;
    // Where the settings keep the list. It is deleted before the first measurement and after each
    // pass, so that no items of another pass are counted.
    const char* node;
    void (*write)(OutputStream& out, const StringArray& names);
    // The page that lists the items belongs to the printer's properties, unless an entry says
    // otherwise, as that of the stocks does.
    SheetOpening (*openSheet)(BenchPrinter& printer) = OpenProperties;
};
constexpr ListKind kKinds[] = {
    {"Stocks", DAL_SECTION_STOCKS, "Stock:", WriteStocks, OpenPreferences},
    {"Bar-code fonts", DAL_SECTION_DATA_FONTS, "DATA:Data Fonts", WriteBarCodeFonts},
    {"Alias fonts", DAL_SECTION_ALIAS_FONTS, "DATA:Alias Fonts", WriteAliasFonts},
    {"Downloaded fonts", DAL_SECTION_DOWNLOADED_FONTS, "Fonts:", WriteDownloadedFonts},
};

enum Step { kImport, kList, kExport, kShow, kStepCount };
constexpr const char* kStepNames[kStepCount] = {"import and save", "load and list", "export", "open their page"};
using StepTimes = std::array<Milliseconds, kStepCount>;

// Takes a list of one kind and length from a file into the registry, and back into a file.
class RoundTrip : NonCopyable {
public:
    // The body can use `source` already, because the members' default initializers run before it.
    RoundTrip(BenchPrinter& benchPrinter, const ListKind& listKind, int itemCount)
        : printer(benchPrinter), driver(printer), kind(listKind), count(itemCount) {
        StringArray names;
        for (int i = 0; i < count; ++i) names.Add("Item " + OString::FromInt(i));
        OFile file(source, OFile::kWrite);
        kind.write(file, names);
    }
    ~RoundTrip() {
        OFile::Delete(source);
        OFile::Delete(copy);
    }

    // A short list is repeated: equally long, the two halves of a round are equally likely to be interrupted.
    StepTimes Measure() const {
        // 1 for 1,000 items and 10 for 100, so both lengths handle 1,000 items in all. A count
        // above kMany would give 0, and nothing would be measured.
        const int repeats = kMany / count;
        StepTimes times{};
        for (int i = 0; i < repeats; ++i) {
            // Not timed. The pass before has deleted the stored list, so the Driver has to read
            // its settings anew.
            driver.Load();
            // Each pass adds its share of the mean: ten passes of 3 ms add 0.3 ms each, which
            // makes 3 ms.
            times[kImport] += Time([&] { Import(); }) / repeats;
            times[kList] += Time([&] { List(); }) / repeats;
            times[kExport] += Time([&] { driver.Export(copy, kind.section); }) / repeats;
            // Items that were lost on the way would make the steps look faster than they are.
            Require(CountExportedBlocks() == count, OString(kind.name) + " to come back");
            // Opened in the first pass alone, and so not divided by the repeats. It must come
            // before the deletion below, while the list is still stored.
            if (i == 0) times[kShow] = TimeSheet();
            printer.GetSettings().Delete(kind.node, true);
        }
        return times;
    }

private:
    void Import() const {
        driver.Import(source, kind.section);
        // Part of the timed step. The load in List and the sheet depend on what is stored here.
        driver.Save();
    }

    void List() const {
        // Loads again, so that the time includes reading the stored list and not just walking
        // through one in memory.
        driver.Load();
        driver.EnumerateStocks();
    }

    Milliseconds TimeSheet() const {
        const SheetOpening opening = kind.openSheet(printer);
        // At least, not exactly: the number covers all list views and drop-down lists of the page,
        // which can hold other entries too.
        Require(opening.listedItems >= count, OString(kind.name) + " on their page");
        return opening.time;
    }

    int CountExportedBlocks() const {
        OFile file(copy, OFile::kRead);
        int blocks = 0;
        // Each item's block ends with one closing line, so 100 items give 100 lines that start
        // with "</". The comparison adds 1 or 0.
        for (OString line; file.ReadLine(line);) blocks += line.StartsWith("</");
        return blocks;
    }

    BenchPrinter& printer;
    Automation driver;
    const ListKind& kind;
    int count;
    OString source = OFile::MakeTempFileName("in");
    OString copy = OFile::MakeTempFileName("out");
};

}  // namespace

void MeasureLists(Run& run) {
    BenchPrinter printer(kIndustrialModel);
    // The installation brings entries of its own, which would upset the exact count of exported
    // blocks.
    for (const ListKind& kind : kKinds) printer.GetSettings().Delete(kind.node, true);

    run.report.BeginTable("Lists", "1,000 items", "100 items");
    for (const ListKind& kind : kKinds) {
        // Both keep their files for all rounds, but they share the printer's settings. That works
        // because each pass leaves its list deleted.
        const RoundTrip many(printer, kind, kMany);
        const RoundTrip few(printer, kind, kFew);
        std::vector<Round> rounds[kStepCount];
        for (int i = 0; i < kRounds; ++i) {
            // The two lengths take turns, so that a change in the machine's load affects both.
            // Unlike in Interleave, the first round counts.
            const StepTimes measured = many.Measure();
            const StepTimes reference = few.Measure();
            // Regroups the times by step, since each step is judged by the median of its own five
            // rounds.
            for (int step = 0; step < kStepCount; ++step) rounds[step].push_back({measured[step], reference[step]});
        }
        for (int step = 0; step < kStepCount; ++step) {
            run.report.AddRatio(OString(kind.name) + ": " + kStepNames[step], rounds[step], kLimit);
        }
    }
}
