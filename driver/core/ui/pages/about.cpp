/*
 * Shows the About page with its texts, two pictures and buttons. The first update expands the
 * macros in the child windows and loads the pictures, whose names come from the OEM property set
 * and whose data comes from the model's archive. Clicks open the license in the help viewer or a
 * modal information dialog.
 */
#include "core/ui/pages/about.h"

#include "core/model/database/property_set.h"
#include "core/model/database/zip_archive.h"
#include "core/model/printer_model.h"
#include "core/ui/controls/picture.h"
#include "core/ui/framework/page.h"
#include "core/ui/pages/development.h"
#include "core/ui/report/information.h"
#include "resources/about_ids.h"

namespace {

class AboutPage : public UPage {
    void OnInitDialog() override {
        makerGraphic.Attach(this, IDC_ABOUT_MAKER_PICTURE);
        oemGraphic.Attach(this, IDC_ABOUT_OEM_PICTURE);
    }

    void UpdateControls(bool initial) override {
        // Once is enough: after the first pass the macros are gone from the texts, and the
        // pictures do not change.
        if (!initial) return;
        // Walks the direct children of the page in their Z order; a window nested deeper is not
        // reached.
        for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            ExpandWindowTextMacros(child);
        }
        PropertySet oem;
        driver->InitOemPropertySet(oem);
        ShowGraphic(makerGraphic, oem.GetValue("About.Graphic.Tarnwick"));
        ShowGraphic(oemGraphic, oem.GetValue("About.Graphic.OEM"));
    }

    void ShowGraphic(UPicture& picture, const OString& entryName) {
        // The template may lack a picture control, in which case that picture is skipped.
        if (picture.IsAttached()) picture.SetBitmapFile(GetPrinterModel().GetArchive().GetEntryData(entryName));
    }

    bool OnCommand(const Command& command) override {
        if (!command.IsClick()) return kNotHandled;
        switch (command.id) {
            case IDC_ABOUT_LICENSE: ShowHelp("/base/License.html"); return kHandled;
            case IDC_ABOUT_INFORMATION: ShowInformation(); return kHandled;
            default: return kNotHandled;
        }
    }

    void ShowInformation() const {
        // The sign bit of GetAsyncKeyState is set while the key is down.
        const auto isHeld = [](int key) { return GetAsyncKeyState(key) < 0; };
        // Holding Ctrl, Alt and Shift together during the click opens the development options in
        // place of the report.
        if (isHeld(VK_CONTROL) && isHeld(VK_MENU) && isHeld(VK_SHIFT)) return RunDevelopmentOptions(*this);
        const PageDefinition report = GetInformationDialog();
        DoModal(report.templateName, report.procedure);
    }

    const char* GetHelpTopic() const override { return "/base/Introduction.html"; }

    UPicture makerGraphic;
    UPicture oemGraphic;
};

}  // namespace

PageDefinition GetAboutPage() { return {.procedure = DialogProc<AboutPage>}; }
