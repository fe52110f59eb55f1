// What the rendering part answers to the private escapes. The samples are the answers of the demonstration printer.
#include "core/fontui/font_queries.h"
#include "core/fontui/settings/encoding_properties.h"
#include "core/model/fonts/rfid_data_font.h"
#include "core/ui/pages/cache_directory.h"
#include "core/ui/pages/cache_settings.h"
#include "host/stand_ins/demo.h"
#include "mutation/formats.h"
#include "resources/cache_settings_ids.h"
#include "support/test_driver.h"
#include "support/ui_driver.h"

namespace {

struct DemoRendering : RenderingStandIn {
    DemoRendering() {
        UseDemoCache(*this);
        UseDemoFonts(*this);
    }

    std::string Ask(EscapeCode code, Bytes input = {}) const {
        ByteBuffer answer;
        EXPECT_TRUE(QueryEscape(dc.Get(), code, input, answer));
        return ToText(answer);
    }

    TestPrinter printer{OptionsFor(kIndustrialModel)};
    UniqueDC dc{CreateDCW(nullptr, printer.GetName().GetWide(), nullptr, nullptr)};
};

}  // namespace

void MutateCacheDirectory(Campaign& campaign) {
    const std::string sample = DemoRendering().Ask(EscapeCode::kGetCacheDirectory);
    campaign.Run([&](Mutator& mutator) {
        std::optional directory = CacheDirectory::Parse(Guard(mutator.DamageBytes(sample)));
        if (!directory) return false;
        const auto column = static_cast<CacheColumn>(mutator.Below(static_cast<u32>(CacheColumn::kLocation) + 1));
        directory->Sort(column, mutator.OneIn(2));
        // The text is dropped; the call is there to have each damaged size formatted.
        for (const CacheObject& object : directory->objects) FormatCacheSize(object.size, {".", true});
        return !directory->objects.IsEmpty();
    });
}

// The page alone reads it, and does so again after each reset. Accepted when the page offers it for editing.
void MutateCacheConfiguration(Campaign& campaign) {
    DemoRendering rendering;
    const std::string sample = rendering.Ask(EscapeCode::kGetCacheConfiguration);
    UiDriver ui;
    const auto driver = OpenTestDriver(rendering.printer);
    // The campaign runs inside the open page, so one sheet serves all the inputs. This only
    // registers the callback, and has to come before RunSheet, which opens the sheet it works on.
    ui.ExpectDialog([&](Dialog& page) {
        campaign.Run([&](Mutator& mutator) {
            rendering.ClearRecords();
            // Must be in place before the click, which makes the page ask for the configuration
            // again.
            rendering.SetAnswer(EscapeCode::kGetCacheConfiguration, ToBytes(mutator.DamageBytes(sample)));
            page.Click(IDC_CACHE_RESET);
            return page.IsEnabled(IDC_CACHE_SIZE);
        });
    });
    UserInterface::RunSheet(*driver, nullptr, "Cache", std::vector{GetCacheSettingsPage()});
}

void MutatePrinterFont(Campaign& campaign) {
    DemoRendering rendering;
    const LOGFONTW font{.lfFaceName = L"Font 1"};
    const std::string sample = rendering.Ask(EscapeCode::kDescribePrinterFont, AsBytes(font));
    campaign.Run([&](Mutator& mutator) {
        rendering.ClearRecords();
        // Replaces the demonstration answer, so the query below goes through the whole escape and
        // not just through a parser.
        rendering.SetAnswer(EscapeCode::kDescribePrinterFont, ToBytes(mutator.DamageBytes(sample)));
        const std::optional description = QueryPrinterFont(rendering.dc.Get(), font);
        return description && description->IsTextFont();
    });
}

void MutateRfidTagTypes(Campaign& campaign) {
    const std::string sample = DemoRendering().Ask(EscapeCode::kListRfidTagTypes);
    campaign.Run([&](Mutator& mutator) { return !ReadRfidTagTypes(Guard(mutator.DamageBytes(sample))).IsEmpty(); });
}

void MutateRfidSubTypes(Campaign& campaign) {
    const std::string sample = DemoRendering().Ask(EscapeCode::kListRfidSubTypes, AsBytes(RfidTagType::kEpcClass1));
    campaign.Run([&](Mutator& mutator) {
        const GuardedBuffer answer = Guard(mutator.DamageBytes(sample));
        const Array<RfidSubType> subTypes = ReadRfidSubTypes(answer);
        // An empty list leaves no index to draw from below.
        if (subTypes.IsEmpty()) return false;
        RfidDataFont font;
        // The code is drawn from the damaged list itself, and ApplyTypeName then gets the same
        // answer to find its name in.
        font.SetTagSubType(subTypes[mutator.Below(subTypes.GetSize())].code);
        font.ApplyTypeName(answer);
        return true;
    });
}

void MutateEncodingTable(Campaign& campaign) {
    // The code page is sent as text, not as a number.
    const std::string sample = DemoRendering().Ask(EscapeCode::kGetEncodingTable, AsBytes("1252"));
    campaign.Run(
        [&](Mutator& mutator) { return !ReadEncodingTable(Guard(mutator.DamageBytes(sample))).characters.IsEmpty(); });
}
