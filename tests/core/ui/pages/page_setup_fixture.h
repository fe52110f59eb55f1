// The fixture of the tests of Page Setup and of what opens from it.
#pragma once

#include "core/model/media/preset_list.h"
#include "core/ui/pages/page_setup.h"
#include "resources/page_setup_ids.h"
#include "support/page_fixture.h"
#include "support/test_devmode.h"

class PageSetupTest : public PageTest {
protected:
    void AddStock(const OString& name, const FormData& data = {.width = 50800, .length = 25400}) {
        GetDriver().GetStockList().Append(MakeStock(name, data));
        GetDriver().GetStockList().Normalize();
    }
    void Run(Script script, Here here = Here::current()) { RunPage(GetPageSetupPage(), std::move(script), here); }
    // Runs the script on the dialog that a button of the page opens.
    void Open(Dialog& page, int button, Script script, Here here = Here::current()) {
        ui.ExpectDialog(std::move(script), here);
        page.Click(button);
    }
    // The same on a page of its own, which is then accepted.
    void RunBehind(int button, const Script& script, Here here = Here::current()) {
        Run([&](Dialog& page) {
            Open(page, button, script, here);
            page.Ok();
        });
    }
};
