// A Driver with font rules that the DPL printers never have: paths, fixed IDs, modules for user fonts.
#pragma once

#include "support/test_driver.h"

class PolicyDriver : public DplDriver {
public:
    PolicyDriver(const TestPrinter& printer, FontPolicy fontPolicy) : policy(std::move(fontPolicy)) {
        EXPECT_TRUE(OpenDriver(*this, printer.GetHandle(), nullptr, 0));
    }

    FontPolicy GetDownloadFontPolicy(FontType) override { return policy; }
    FontPolicy GetUserFontPolicy(FontType) override { return policy; }
    void SuggestDownloadFontId(FontCheckRecord&) override {}
    bool ValidateUserFont(FontCheckRecord& font) override { return ValidateDownloadFont(font); }
    // Refuses the module X and names with a "?". A name is put in capitals, and lies at "R:NAME.FNT" in the module R.
    bool ValidateDownloadFont(FontCheckRecord& font) override {
        if (font.location == 'X' || font.fileName.Find('?') >= 0) return false;
        font.fileName.MakeUpper();
        if (!font.fileName.IsEmpty()) font.path = FormatLocation(font.location) + ':' + font.fileName + ".FNT";
        return true;
    }

    FontPolicy policy;
};
