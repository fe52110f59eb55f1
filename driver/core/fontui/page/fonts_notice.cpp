#include "core/fontui/page/fonts.h"
#include "core/ui/controls/picture.h"
#include "core/ui/framework/page.h"
#include "resources/fonts_notice_ids.h"

namespace {

class FontsNoticePage : public UPage {
    void OnInitDialog() override { picture.Attach(this, IDC_FONTS_NOTICE_ICON); }

    void UpdateControls(bool initial) override {
        if (initial) picture.SetSystemIcon(IDI_WARNING);
    }

    const char* GetHelpTopic() const override { return kFontsHelpTopic; }

    UPicture picture;
};

}  // namespace

PageDefinition GetFontsNoticePage() { return {"*:FONTS_NOATM", DialogProc<FontsNoticePage>}; }
