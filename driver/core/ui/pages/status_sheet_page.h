#pragma once

#include "core/settings/printer_settings.h"
#include "core/ui/framework/page.h"

// The base of the pages of the status monitoring sheet, which edit one set of options together.
class StatusSheetPage : public UPage {
protected:
    void OnInitDialog() override {
        options = Borrow(kSharedDriverSettings);
        DisableIfRestricted();
    }

    void OnApply() override {
        options->Save();
        UPage::OnApply();
    }

    PrinterSettings* options = nullptr;
};
