#pragma once

#include "core/printer/actions.h"
#include "support/page_fixture.h"

// Opens a dialog as the Tools page does.
class DplDialogTest : public PageTest {
protected:
    void RunAction(Action action, Script script, Here here = Here::current()) {
        Driver& opened = GetDriver();
        ui.ExpectDialog(std::move(script), here);
        opened.ExecuteAction({}, action);
    }

    // A script for a restricted user.
    static void FindAllDisabledAndConfirm(Dialog& dialog) {
        EXPECT_EQ(dialog.GetEnabledControls(), std::vector<int>());
        dialog.Ok();
    }

    bool IsStored(const OString& key) { return GetSettings().GetValueInfo(key, nullptr, nullptr); }
};
