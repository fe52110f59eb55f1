#pragma once

#include "dpl/dpl_devmode_part.h"
#include "support/page_fixture.h"

// For the pages that edit the DPL part of the DEVMODE.
class DplPartTest : public PageTest {
protected:
    DplDevModePart& Part() { return *FindDplDevModePart(GetDriver().GetDevMode()); }

    // The desktop model with another record, and with "key=value" lines added to its model section.
    void UseRecord(const DplModelRecord& record, const std::string& lines = "") {
        CustomModel& model = models.emplace_back(kDesktopModel);
        UsePrinter(model.SetRecord(AsBytes(record)).Set("Model", lines).Install());
    }

private:
    std::deque<CustomModel> models;
};
