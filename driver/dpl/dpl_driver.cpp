// The DplDriver's pages and actions.
#include "dpl/dpl_driver.h"

#include "core/settings/printer_settings_key.h"
#include "dpl/dpl_devmode_part.h"
#include "dpl/pages/dpl_pages.h"

namespace {

// An action that sends commands, in a job that bears its name.
struct CommandAction {
    Action action;
    // GetActionFlags returns these unchanged.
    u32 flags;
    // Writes the commands only; ExecuteAction opens the job before the call and ends it
    // afterwards.
    void (*write)(DplCommandStream& stream);
};

void WriteCut(DplCommandStream& stream) {
    stream.WriteStxV(true, false, false);
    stream.WriteStxO();
}

void WritePrintHeadTest(DplCommandStream& stream) {
    stream.SendNoDataEscape();
    stream.WriteStxT();
}

constexpr CommandAction kCommandActions[] = {
    {Action::kCut, kActionAvailable, WriteCut},
    {Action::kFormFeed, kActionAvailable, [](DplCommandStream& stream) { stream.WriteStxF(); }},
    {Action::kResetPrinter, kActionAvailable | kActionRestricted,
     [](DplCommandStream& stream) { stream.WriteSohHash(); }},
    {Action::kPrintConfiguration, kActionAvailable, [](DplCommandStream& stream) { stream.WriteStxZ(); }},
    {Action::kPrintHeadTest, kActionAvailable, WritePrintHeadTest},
};

// Null means that the action sends no commands from the table, and the callers then try
// FindDialog.
const CommandAction* FindCommandAction(Action action) {
    const CommandAction* found = std::ranges::find(kCommandActions, action, &CommandAction::action);
    return found == std::end(kCommandActions) ? nullptr : found;
}

bool IsArgoxKind(const PrinterModel& model) { return DplPrinterModel::From(model).GetRecord().isArgoxKind; }

std::optional<DplPageId> FindDialog(Action action, const PrinterModel& model) {
    switch (action) {
        case Action::kMemoryConfiguration: return DplPageId::kMemoryConfiguration;
        case Action::kRfidOptions: return DplPageId::kRfidOptions;
        case Action::kPrinterOptions: return DplPageId::kPrinterOptions;
        case Action::kInstalledFeatures:
            return IsArgoxKind(model) ? DplPageId::kInstalledFeaturesArgox : DplPageId::kInstalledFeatures;
        default: return std::nullopt;
    }
}

// Only GetActionFlags asks this. For a withheld action it skips the table and the dialogs and
// gives the base class's answer.
bool IsWithheld(Action action, const PrinterModel& model) {
    return (action == Action::kCut && IsArgoxKind(model)) || (action == Action::kRfidOptions && !model.HasRfid());
}

}  // namespace

// An empty pointer means that memory ran out; nothing is thrown for a failed allocation.
std::unique_ptr<Driver> CreateDplDriver() { return std::unique_ptr<Driver>(new (std::nothrow) DplDriver); }

void DplDriver::Initialize() {
    Driver::Initialize();
    // The base class sends through this driver's own stream, and the stream in turn is attached to
    // this driver, so the two are tied to the same object.
    SetChannel(commands);
    commands.Attach(this);
    ReloadControlCodes();
}

// Runs at initialization and again before each action, so a control-code set changed in between
// takes effect without a new driver.
void DplDriver::ReloadControlCodes() { commands.ApplyControlCodes(GetModel(), GetModel().GetSettingsKey()); }

int DplDriver::AddPropertyPages(u32 pageFlags) {
    // The result is the total: the base class's pages plus what AddSheetPage reports for the two
    // added here.
    int count = Driver::AddPropertyPages(pageFlags);
    if (pageFlags & kPagesGraphics) {
        count += AddSheetPage(GetDplPage(DplPageId::kStock));
        count += AddSheetPage(GetDplPage(DplPageId::kOptions));
    }
    return count;
}

void DplDriver::ExecuteAction(const ActionCaller& caller, Action action) {
    // Validating also corrects a stored control-code set that the model lacks.
    DplDevModePart* part = FindDplDevModePart(GetDevMode());
    // A DEVMODE that carries another model's code is left alone, because validating it would force
    // this model's limits on it. The stored settings are then not corrected either.
    if (part && HasModelCode(GetDevMode(), GetModel().GetModelCode()))
        part->Validate(GetModel(), GetModel().GetSettingsKey());
    // This must come after Validate, which may have put the stored set back to standard; the job
    // below would otherwise start with the old codes.
    ReloadControlCodes();

    // The command table is tried first, then the dialogs, and whatever neither knows goes to the
    // base class.
    if (const CommandAction* command = FindCommandAction(action)) {
        commands.StartJob(GetActionName(action));
        command->write(commands);
        commands.EndJob();
    } else if (const std::optional<DplPageId> dialog = FindDialog(action, GetModel())) {
        UserInterface::RunDialog(*this, caller.window, GetDplPage(*dialog));
    } else {
        Driver::ExecuteAction(caller, action);
    }
}

u32 DplDriver::GetActionFlags(Action action) {
    // On a model of the Argox kind, for example, kCut is in the command table but still gets the
    // base class's flags.
    if (!IsWithheld(action, GetModel())) {
        if (const CommandAction* command = FindCommandAction(action)) return command->flags;
        if (FindDialog(action, GetModel())) return kSettingsActionFlags;
    }
    return Driver::GetActionFlags(action);
}
