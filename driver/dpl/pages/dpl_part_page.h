#pragma once

#include "core/ui/framework/page.h"
#include "dpl/dpl_devmode_part.h"

// The base of the pages that edit the DPL part of the Driver's DEVMODE. A DEVMODE without a whole part leaves such a
// page disabled.
class DplPartPage : public UPage {
protected:
    // In place of UpdateControls. The part has just been validated.
    virtual void ShowPart(DplDevModePart& part, bool initial) = 0;
    // In place of OnCommand.
    virtual bool EditPart(DplDevModePart& part, const Command& command) = 0;

    const DplPrinterModel& GetDplModel() const { return DplPrinterModel::From(GetPrinterModel()); }
    const DplModelRecord& GetRecord() const { return GetDplModel().GetRecord(); }

private:
    void UpdateControls(bool initial) final {
        DplDevModePart* part = FindDplDevModePart(devMode.Get());
        if (!part) return EnableAllControls(false);
        part->Validate(GetPrinterModel(), settings);
        ShowPart(*part, initial);
    }

    bool OnCommand(const Command& command) final {
        DplDevModePart* part = FindDplDevModePart(devMode.Get());
        return part ? EditPart(*part, command) : kNotHandled;
    }
};
