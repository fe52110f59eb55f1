/*
 * Edits working copies of the module table and the memory sizes, and compares them with saved
 * copies to decide whether there is anything to send. Opening the page and querying the printer
 * both go through needsReload: the next UpdateControls reads the modules from the settings, and
 * the sizes from the printer or, failing that, from the settings. Commands change the working
 * copies, and the refresh brings the controls into line. OnApply writes both to the settings,
 * sends the sizes to models with memory commands, and then makes the working copies the saved
 * ones.
 */
#include "dpl/pages/memory_configuration.h"

#include <bit>

#include "core/ui/framework/page.h"
#include "dpl/dpl_devmode_part.h"
#include "dpl/dpl_driver.h"
#include "dpl/dpl_memory.h"
#include "resources/dpl/memory_configuration_ids.h"

namespace {

struct ModuleControls {
    int label;
    int kind;
    int size;
};
// In the order of kDplModuleLetters. The items of the lists carry their text ids.
constexpr std::array<ModuleControls, kDplModuleLetters.size()> kModuleControls = {{
    {IDC_MODULE_A_LABEL, IDC_MODULE_A_KIND, IDC_MODULE_A_SIZE},
    {IDC_MODULE_B_LABEL, IDC_MODULE_B_KIND, IDC_MODULE_B_SIZE},
    {IDC_MODULE_D_LABEL, IDC_MODULE_D_KIND, IDC_MODULE_D_SIZE},
    {IDC_MODULE_E_LABEL, IDC_MODULE_E_KIND, IDC_MODULE_E_SIZE},
    {IDC_MODULE_F_LABEL, IDC_MODULE_F_KIND, IDC_MODULE_F_SIZE},
    {IDC_MODULE_G_LABEL, IDC_MODULE_G_KIND, IDC_MODULE_G_SIZE},
}};

constexpr u32 kFirstKindText = IDS_MODULE_KIND_RAM;
constexpr int kKindCount = 4;
// Four kinds give binary 1111, so that FillKinds and ShowModule ignore bits of a kind word above
// bit 3.
constexpr u16 kAllKinds = (1 << kKindCount) - 1;
constexpr u32 kFirstSizeText = IDS_MODULE_SIZE_256_KB;
// Bit numbers by growing size, not by value: bit 15 belongs between bits 6 and 7. ShowModule
// depends on this order for its list and for finding the largest size, because a later match
// replaces an earlier one.
constexpr int kSizeBitsAscending[] = {0, 1, 2, 3, 4, 5, 6, 15, 7, 8, 9, 10, 11, 12, 13, 14};

constexpr bool HasBit(u16 flags, int bit) { return flags >> bit & 1; }

// 0 for the texts before the first: no kind, and no selection.
constexpr u16 TextToFlag(u32 textId, u32 firstTextId) {
    // Reverses the sum of first text id and bit number: firstTextId + 2 gives 1 << 2 = 4. The text
    // ids must therefore be consecutive, in the order of the bits.
    return textId < firstTextId ? 0 : static_cast<u16>(1 << (textId - firstTextId));
}

class MemoryConfigurationDialog : public UPage {
    void OnInitDialog() override {
        modules = GetModel().GetModuleTable();
        // The kinds depend on the model alone and are filled in once. The sizes depend on the
        // chosen kind too, so ShowModule rebuilds their lists.
        for (size_t i = 0; i < modules.size(); ++i) FillKinds(kModuleControls[i], GetRecord().modules[i]);
        EnableControl(IDC_MEMORY_QUERY, CanQueryPrinter());
        EnableAllControls(GetRecord().canEditMemory, IDC_INTERNAL_MEMORY_GROUP, IDC_LONGEST_LABEL);
        if (GetRecord().canEditMemory) {
            for (const int id : {IDC_MEMORY_ALLOCATION, IDC_SCALING_BUFFER}) {
                SetSpinRange(id, 0, DplMemorySizes::kLargest);
                SetSpinStep(id, DplMemorySizes::kBlockSize);
            }
        }
        DisableIfRestricted();
    }

    void UpdateControls(bool) override {
        // Also moves the caches out of a module that has just been stored as removed.
        if (DplDevModePart* part = FindDplDevModePart(devMode.Get())) part->Validate(GetModel(), settings);
        GetDplDriver().ReloadControlCodes();

        // Reload has to come first, because it raises sizesNeedShowing itself. Both flags are
        // cleared as they are read, so an ordinary refresh leaves the two edits alone while the
        // user types in them.
        if (std::exchange(needsReload, false)) Reload();
        if (std::exchange(sizesNeedShowing, false)) {
            SetControlInt(IDC_MEMORY_ALLOCATION, sizes.memoryAllocation);
            SetControlInt(IDC_SCALING_BUFFER, sizes.scalingBuffer);
        }
        const bool lengthKnown = sizes.labelLength != DplMemorySizes::kUnknownLength;
        SetControlText(IDC_LONGEST_LABEL, lengthKnown ? FormatLength(HundredthsToMicrometres(sizes.labelLength))
                                                      : LoadString(IDS_LONGEST_LABEL_UNKNOWN));
        EnableControl(IDC_MEMORY_SEND, modules != savedModules || sizes != savedSizes);
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDC_MEMORY_ALLOCATION:
            case IDC_SCALING_BUFFER: return OnSizeCommand(command);
            // The query itself runs in the refresh. Reload then also reads over choices that have
            // not been applied.
            case IDC_MEMORY_QUERY: needsReload = true; return kHandled;
            case IDC_MEMORY_SEND:
                // OnApply makes the allocation equal to the saved one, so a later Validate passes
                // without asking again. The reload that follows can fetch the label length that an
                // edit has made unknown.
                if (Validate()) {
                    OnApply();
                    needsReload = true;
                    SetControlFocus(IDOK);  // The button is about to be disabled.
                }
                return kHandled;
            default: return command.IsSelChange() ? OnModuleChoice(command.id) : kNotHandled;
        }
    }

    // Asks only when the allocation has changed. No puts the saved allocation back and Cancel
    // keeps the typed one, but both return false, so that nothing is applied yet. The scaling
    // buffer and the module choices survive either answer.
    bool Validate() override {
        if (sizes.memoryAllocation == savedSizes.memoryAllocation) return true;
        const int answer = MessageBox(IDS_CONFIRM_MEMORY_ALLOCATION, IDS_CONFIRM_MEMORY_ALLOCATION_CAPTION,
                                      MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (answer == IDYES) return true;
        if (answer == IDNO) {
            sizes.memoryAllocation = savedSizes.memoryAllocation;
            UpdateLabelLength();
        }
        sizesNeedShowing = true;
        return false;
    }

    void OnApply() override {
        if (IsRestricted()) return;
        settings.SetBinary(kDplModuleInfoKey, AsBytes(modules));
        sizes.Save(settings);
        if (GetRecord().HasMemoryCommands()) {
            GetDplDriver().ReloadControlCodes();
            SendMemorySizes(GetDplDriver().GetCommandStream(), GetRecord(), sizes,
                            forceSend ? std::nullopt : std::optional(savedSizes));
        }
        // The saved state may change only now, since SendMemorySizes above still needs the old
        // sizes and the old forceSend.
        forceSend = false;
        savedModules = modules;
        savedSizes = sizes;
    }

    const char* GetHelpTopic() const override { return "/dpl/MemoryConfiguration.html"; }

    // --- The sizes ---

    bool CanQueryPrinter() const { return driver->CheckPortStatus() && GetRecord().HasMemoryCommands(); }

    void Reload() {
        settings.GetBinary(kDplModuleInfoKey, &modules, sizeof modules);
        LoadSizes();
        // Saved before ShowModule runs, which may pick a size for a module that has none. That
        // pick then counts as a change and enables the send button.
        savedModules = modules;
        savedSizes = sizes;
        for (size_t i = 0; i < modules.size(); ++i) ShowModule(i);
        sizesNeedShowing = true;
    }

    // A printer that can be asked but gives no usable answer brings up an error, and the stored
    // sizes are tried next. One that cannot be asked leads there without a message. If the
    // settings hold no sizes either, forceSend makes OnApply pass no earlier sizes along.
    void LoadSizes() {
        if (CanQueryPrinter()) {
            forceSend = false;
            if (const std::optional<DplMemorySizes> reported = QueryPrinter()) {
                sizes = *reported;
                return;
            }
            ShowError(IDS_MEMORY_QUERY_FAILED, IDS_MEMORY_QUERY_FAILED_CAPTION);
        }
        if (!sizes.Load(settings)) forceSend = true;
    }

    // One name runs through the whole exchange: it labels the query, and later finds the response
    // to it. The memory query must be written before SendXpmlQuery. If the wait or the lookup
    // fails, the result is empty and LoadSizes falls back.
    std::optional<DplMemorySizes> QueryPrinter() {
        DplCommandStream& stream = GetDplDriver().GetCommandStream();
        const OString name = LoadString(IDS_MEMORY_QUERY_NAME);
        const int jobId = stream.BeginXpmlQuery(name);
        stream.AddXpmlQuery(name);
        WriteMemoryQuery(stream, settings);
        stream.SendXpmlQuery();

        ByteBuffer answer;
        if (!stream.RunMonitorQuery(name, jobId, window) || !stream.GetXpmlResponseText(name, answer)) return {};
        return ParseMemoryAnswer(OString::FromBytes(answer), settings);
    }

    bool OnSizeCommand(const Command& command) {
        if (command.IsKillFocus()) {
            // Leaving the field shows the value that was really taken: a typed -5 in the
            // allocation turns into 0.
            sizesNeedShowing = true;
            return kHandled;
        }
        if (!command.IsUserChange()) return kNotHandled;

        const i32 typed = GetControlInt(command.id);
        if (command.id == IDC_MEMORY_ALLOCATION) {
            sizes.memoryAllocation = std::max(typed, 0);
        } else {
            // A value below the smallest buffer counts as 0 and is not rounded up. The text stays
            // as typed until the field is left, so the user can pass through small numbers on the
            // way to a larger one.
            sizes.scalingBuffer = typed < DplMemorySizes::kSmallestScalingBuffer ? 0 : typed;
        }
        UpdateLabelLength();
        return kHandled;
    }

    // Only the printer knows how much room other sizes leave.
    void UpdateLabelLength() {
        // Taking over the saved length first keeps it from making the two sides differ. An
        // allocation changed from 1000 to 1200 makes the length unknown, and typing 1000 again
        // brings it back if the scaling buffer is unchanged too.
        sizes.labelLength = savedSizes.labelLength;
        if (sizes != savedSizes) sizes.labelLength = DplMemorySizes::kUnknownLength;
    }

    // --- The modules ---

    void FillKinds(const ModuleControls& controls, const DplModuleOffer& offer) {
        const bool offered = offer.kinds & kAllKinds;
        EnableControls({controls.label, controls.kind}, offered);
        if (!offered) return;
        AddComboText(controls.kind, IDS_MODULE_KIND_NONE);
        for (int bit = 0; bit < kKindCount; ++bit) {
            if (HasBit(offer.kinds, bit)) AddComboText(controls.kind, kFirstKindText + bit);
        }
    }

    // Of several bits, the highest kind and the largest size count. A module that needs a size gets the first one.
    void ShowModule(size_t index) {
        const ModuleControls& controls = kModuleControls[index];
        DplModuleSetting& module = modules[index];
        // Kind bits 0101 have a bit width of 3, which selects the third text after "none", that of
        // bit 2. No bits give 0 and so "none" itself. This needs the id of "none" to lie directly
        // before the first kind's.
        SelectComboData(controls.kind, IDS_MODULE_KIND_NONE + std::bit_width<u16>(module.kind & kAllKinds));

        ResetCombo(controls.size);
        EnableControl(controls.size, module.CanStore());
        if (!module.CanStore()) return;
        u32 sizeText = 0;
        for (const int bit : kSizeBitsAscending) {
            if (HasBit(GetRecord().modules[index].sizes, bit)) AddComboText(controls.size, kFirstSizeText + bit);
            if (HasBit(module.size, bit)) sizeText = kFirstSizeText + bit;
        }
        if (sizeText) {
            SelectComboData(controls.size, sizeText);
        } else if (GetComboCount(controls.size) > 0) {
            SetComboSel(controls.size, 0);
            // The first size is stored as well as shown. Otherwise the list would display a size
            // while the module still held 0.
            module.size = TextToFlag(GetComboSelData(controls.size), kFirstSizeText);
        }
    }

    bool OnModuleChoice(int id) {
        for (size_t i = 0; i < modules.size(); ++i) {
            if (id == kModuleControls[i].kind) {
                // A new kind drops the old size. ShowModule then takes the first offered size if
                // the module can store, and otherwise leaves 0.
                modules[i] = {.kind = TextToFlag(GetComboSelData(id), kFirstKindText), .size = 0};
                ShowModule(i);
            } else if (id == kModuleControls[i].size) {
                modules[i].size = TextToFlag(GetComboSelData(id), kFirstSizeText);
            }
        }
        return kHandled;
    }

    DplDriver& GetDplDriver() const { return DplDriver::From(*driver); }
    const DplPrinterModel& GetModel() const { return DplPrinterModel::From(GetPrinterModel()); }
    const DplModelRecord& GetRecord() const { return GetModel().GetRecord(); }

    DplModuleTable modules{};
    DplModuleTable savedModules{};
    DplMemorySizes sizes;
    // The sizes as last loaded or applied. They are the measure for changes, the value that No
    // returns to, and the source of the known label length.
    DplMemorySizes savedSizes;
    // Neither the printer nor the store has told its sizes.
    bool forceSend = false;
    bool needsReload = true;
    bool sizesNeedShowing = false;
};

}  // namespace

PageDefinition GetMemoryConfigurationDialog() { return {"DLG_MEMCFG", DialogProc<MemoryConfigurationDialog>}; }
