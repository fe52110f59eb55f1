// The DEVMODEs that applications and the 16-bit driver hand in.
#include "core/model/devmode/halftone_block.h"
#include "core/printer/devmode_queries.h"
#include "core/printer/property_sheets.h"
#include "dpl/dpl_devmode_part.h"
#include "mutation/formats.h"
#include "mutation/page_tour.h"
#include "support/test_devmode.h"
#include "support/test_driver.h"

namespace {

constexpr size_t kModelPart = sizeof(DEVMODEW) + sizeof(HalftoneBlock);
// Behind the size and the version by which a model part is recognised.
constexpr size_t kModelSettings = kModelPart + offsetof(ModelDevModePart, flags);

// Nothing but its own sizes tells how long a DEVMODE is, so the buffer is made as long as they claim.
template <typename DevMode>
GuardedBuffer GuardDevMode(std::string bytes) {
    bytes.resize(std::max(bytes.size(), sizeof(DevMode)));
    const auto* header = reinterpret_cast<const DevMode*>(bytes.data());
    const size_t size = std::max<size_t>(header->dmSize + header->dmDriverExtra, kDevModeHeaderSize<DevMode>);
    bytes.resize((size + alignof(DevMode) - 1) / alignof(DevMode) * alignof(DevMode));
    return Guard(bytes);
}

// Moves the border between the two parts, or shortens the private part while its trailer stays at the end.
void ResizeParts(Mutator& mutator, std::string& devMode) {
    std::string publicPart = devMode.substr(0, sizeof(DEVMODEW));
    std::string privatePart = devMode.substr(sizeof(DEVMODEW));
    if (mutator.OneIn(2)) {
        publicPart.resize(kDevModeHeaderSize<DEVMODEW> + mutator.Below(sizeof(DEVMODEW)));
    } else {
        const size_t start = mutator.Below(privatePart.size());
        privatePart.erase(start, mutator.Below(privatePart.size() - start));
    }
    auto* header = reinterpret_cast<DEVMODEW*>(publicPart.data());
    header->dmSize = publicPart.size();
    header->dmDriverExtra = privatePart.size();
    devMode = publicPart + privatePart;
}

// A printer with a stock, and a DEVMODE of it that is not the default.
struct DevModeBench {
    explicit DevModeBench(const ModelProfile& model = kTwoColorModel) : printer(Named(OptionsFor(model))) {
        printer.AddStock(model.name, {.width = 50'000, .length = 30'000});
        devMode.SetCopies(2);
        devMode.SetOrientation(3);
        devMode.GetModelPart()->SetUserCommand("Sample", 0);
    }

    GuardedBuffer MakeInput(Mutator& mutator) const {
        return GuardDevMode<DEVMODEW>(DamageDevMode(mutator, ToText(devMode.GetBytes())));
    }

    ModelPrinter printer;
    DevModeRef devMode = printer.MakeDefault();
};

// Whether the input passed all the checks that guard the model part.
bool HasUserCommand(DEVMODEW* devMode) {
    const ModelDevModePart* part = FindModelDevModePart(devMode);
    return part && !part->GetUserCommand(0).IsEmpty();
}

}  // namespace

std::string DamageDevMode(Mutator& mutator, std::string devMode) {
    // Most of the bytes are names and user commands, in which damage means little.
    const std::pair<size_t, size_t> stretches[] = {
        {0, devMode.size()},
        {offsetof(DEVMODEW, dmSpecVersion), offsetof(DEVMODEW, dmFormName)},
        {offsetof(DEVMODEW, dmFields), sizeof(DEVMODEW)},
        {sizeof(DEVMODEW), kModelPart},
        {kModelPart + offsetof(ModelDevModePart, dataSize), devMode.size()},
        {kModelPart + sizeof(ModelDevModePart), devMode.size()},
    };
    const size_t size = devMode.size();
    do {
        const auto [start, end] = mutator.Pick(stretches);
        mutator.DamageNumbers(std::span(devMode.data(), size).subspan(start, end - start));
    } while (mutator.OneIn(2));
    if (mutator.OneIn(5)) ResizeParts(mutator, devMode);
    return devMode;
}

void MutateDevModeMerge(Campaign& campaign) {
    const DevModeBench bench;
    campaign.AllowWrites(bench.printer);
    campaign.Run([&](Mutator& mutator) {
        const GuardedBuffer input = bench.MakeInput(mutator);
        const GuardedBuffer output(DevModeRef::GetDevModeSize());
        DOCUMENTPROPERTYHEADER header{.hPrinter = bench.printer.GetHandle(),
                                      .pdmIn = input.As<DEVMODEW>(),
                                      .pdmOut = output.As<DEVMODEW>(),
                                      .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
        EXPECT_EQ(QueryDocumentProperties(&header), 1);

        const DevModeRef merged(header.pdmOut);
        EXPECT_EQ(merged.GetTotalSize(), output.size());
        EXPECT_GE(merged.GetCopies(), 1);
        EXPECT_LE(merged.GetCopies(), bench.printer.model->GetCopiesLimit());
        DplDevModePart* part = FindDplDevModePart(merged.Get());
        EXPECT_TRUE(part);
        if (part) part->Validate(*bench.printer.model, bench.printer.model->GetSettingsKey());

        // The 16-bit driver's DEVMODEs and stored presets are written to as well.
        DevModeRef damaged(header.pdmIn);
        damaged.Matches(merged);
        damaged.CopySettings(bench.devMode);
        damaged.Merge(bench.devMode.Get(), *bench.printer.model);
        return HasUserCommand(merged.Get());
    });
}

// Spoolers hand in one buffer of the full size as input and output, without the flag of the input. Accepted when it
// held a DEVMODE to merge into, which then keeps its sizes; any other buffer gets a whole DEVMODE.
void MutateDevModeInPlace(Campaign& campaign) {
    const DevModeBench bench;
    campaign.AllowWrites(bench.printer);
    campaign.Run([&](Mutator& mutator) {
        std::string bytes = DamageDevMode(mutator, ToText(bench.devMode.GetBytes()));
        bytes.resize(DevModeRef::GetDevModeSize());
        const GuardedBuffer buffer = Guard(bytes);
        DOCUMENTPROPERTYHEADER header{.hPrinter = bench.printer.GetHandle(),
                                      .pdmIn = buffer.As<DEVMODEW>(),
                                      .pdmOut = buffer.As<DEVMODEW>(),
                                      .fMode = DM_OUT_BUFFER};
        const size_t stated = GetDevModeBytes(header.pdmOut).size();
        const bool isMergedInto = stated != 0 && stated <= buffer.size();

        // A sheet takes long to open, so most go the road without one.
        if (mutator.OneIn(4)) {
            PROPSHEETUI_INFO info{.lParamInit = reinterpret_cast<LPARAM>(&header)};
            SETRESULT_INFO outcome{.cbSize = sizeof outcome, .Result = CPSUI_OK};
            for (const auto& [reason, parameter] : {std::pair<WORD, LPARAM>(PROPSHEETUI_REASON_INIT, 0),
                                                    {PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&outcome)},
                                                    {PROPSHEETUI_REASON_DESTROY, 0}}) {
                info.Reason = reason;
                EXPECT_EQ(ServeDocumentSheet(info, parameter), 1);
            }
        } else {
            EXPECT_EQ(QueryDocumentProperties(&header), 1);
        }

        const DevModeRef handed(header.pdmOut);
        EXPECT_EQ(handed.GetTotalSize(), isMergedInto ? stated : buffer.size());
        EXPECT_TRUE(isMergedInto || FindDplDevModePart(handed.Get()));
        // A merge writes nothing behind the sizes that the buffer states.
        if (isMergedInto) {
            EXPECT_EQ(ToText(Bytes(buffer.data(), buffer.size()).subspan(stated)),
                      std::string_view(bytes).substr(stated));
        }
        return isMergedInto;
    });
}

void MutateDevModeConversion(Campaign& campaign) {
    const DevModeBench bench;
    campaign.Run([&](Mutator& mutator) {
        const GuardedBuffer input = bench.MakeInput(mutator);
        const GuardedBuffer output = bench.MakeInput(mutator);
        LONG size = output.size();
        const DWORD mode = mutator.OneIn(2) ? CDM_CONVERT : CDM_CONVERT351;
        if (!ConvertDevMode(nullptr, input.As<DEVMODEW>(), output.As<DEVMODEW>(), &size, mode)) return false;
        EXPECT_LE(size, output.size());
        EXPECT_EQ(ToText(GetPrivatePart(output.As<DEVMODEW>())), ToText(GetPrivatePart(input.As<DEVMODEW>())));
        return true;
    });
}

// The answers describe the driver's own DEVMODE, whatever is merged into it. Accepted when there is a field to merge.
void MutateDevModeCapabilities(Campaign& campaign) {
    const DevModeBench bench;
    const DEVMODEW& own = *bench.devMode.Get();
    const std::pair<u16, i32> answers[] = {{DC_SIZE, own.dmSize},
                                           {DC_EXTRA, own.dmDriverExtra},
                                           {DC_VERSION, own.dmSpecVersion},
                                           {DC_DRIVER, own.dmDriverVersion}};
    campaign.Run([&](Mutator& mutator) {
        const GuardedBuffer input = bench.MakeInput(mutator);
        const auto [capability, answer] = mutator.Pick(answers);
        EXPECT_EQ(QueryDeviceCapability(bench.printer.GetHandle(), nullptr, capability, nullptr, input.As<DEVMODEW>()),
                  answer);
        return GetHeldFields(input.As<DEVMODEW>()) != 0;
    });
}

void MutateAnsiDevMode(Campaign& campaign) {
    const DevModeBench bench;
    const std::string sample = ToText(ToAnsiBytes(bench.devMode));
    const DevModeRef defaults = bench.printer.MakeDefault();
    campaign.Run([&](Mutator& mutator) {
        const GuardedBuffer input = GuardDevMode<DEVMODEA>(mutator.DamageBytes(sample));
        const GuardedBuffer wide(defaults.GetBytes());
        ImportAnsiDevMode(wide.As<DEVMODEW>(), input.As<DEVMODEA>());
        EXPECT_TRUE(FindModelDevModePart(wide.As<DEVMODEW>()));
        ExportAnsiDevMode(input.As<DEVMODEA>(), defaults.Get());
        return HasUserCommand(wide.As<DEVMODEW>());
    });
}

void MutateDevModeInPages(Campaign& campaign) {
    PageTour tour;
    const DevModeBench benches[] = {DevModeBench(kTwoColorModel), DevModeBench(kIndustrialModel),
                                    DevModeBench(kArgoxModel)};
    for (const DevModeBench& bench : benches) campaign.AllowWrites(bench.printer);
    campaign.Run([&](Mutator& mutator) {
        const DevModeBench& bench = mutator.Pick(benches);
        // A sheet takes long to open, so each gets damage in most of its settings.
        std::string devMode = ToText(bench.devMode.GetBytes());
        const std::span settings(&devMode[kModelSettings], devMode.size() - kModelSettings - sizeof(DevModeTrailer));
        for (u32 rounds = mutator.Below(30); rounds > 0; --rounds) mutator.DamageNumbers(settings);
        const GuardedBuffer input = GuardDevMode<DEVMODEW>(DamageDevMode(mutator, devMode));
        const auto driver = OpenTestDriver(bench.printer, input.As<DEVMODEW>(), DM_IN_BUFFER);
        tour.ShowDocumentPages(*driver);
        return HasUserCommand(driver->GetDevMode());
    });
}
