// Goes over every dialog template and menu that ships, in every language.
#include "core/fontui/data_fonts/symbology_options.h"
#include "core/model/database/zip_archive.h"
#include "core/model/printer_model.h"
#include "core/printer/resources/ui_resources.h"
#include "support/layout_check.h"
#include "support/page_fixture.h"
#include "support/screenshot.h"

namespace {

BOOL CALLBACK AddName(HMODULE, const wchar_t*, wchar_t* name, LONG_PTR names) {
    EXPECT_FALSE(IS_INTRESOURCE(name)) << "Templates and menus are looked up by name";
    // A numeric id is no pointer, and reading it as a string would crash the test instead of
    // failing it.
    if (!IS_INTRESOURCE(name)) reinterpret_cast<Texts*>(names)->push_back(name);
    return TRUE;
}

// FALSE leaves every message to the dialog manager, so the template is seen as it is without any
// page's code.
INT_PTR CALLBACK DoNothing(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class Templates : public PageTest {
protected:
    // The names in the base and the model library of the language.
    Texts ListNames(const OString& language, const wchar_t* type) {
        PrinterModel& model = GetDriver().GetModel();
        Texts names;
        for (const OString prefix : {"base", model.GetModelCode()}) {
            // Declared before the module, so the library is unloaded before its folder is removed;
            // Windows does not delete a file that is still mapped.
            const TempDirectory folder;
            const OString path = folder.PathOf("library.dll");
            // A library that the archive lacks is passed over, and the names come from the other
            // one. For the language "deu" the first file is "base-r[deu].dll".
            if (!model.GetArchive().ExtractFile(prefix + "-r[" + language + "].dll", path)) continue;
            // Loaded as data, the library gives its resources without any of its code being run.
            const UniqueModule library(LoadLibraryExW(path.GetWide(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
            EXPECT_TRUE(library) << prefix;
            EnumResourceNamesW(library.Get(), type, AddName, reinterpret_cast<LONG_PTR>(&names));
        }
        return names;
    }

    // Creates the template without its page's code.
    Texts FindFaults(const OString& name) {
        const DLGTEMPLATE* dialogTemplate = GetDriver().GetUiResources().GetDialogTemplate(name);
        if (!dialogTemplate) return {"is damaged"};
        const HWND parent =
            CreateWindowW(WC_STATICW, L"", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 900, nullptr, nullptr, nullptr, nullptr);
        // Destroying the parent takes the dialog with it, on every way out from here.
        const ScopeExit destroy([&] { DestroyWindow(parent); });
        const HWND dialog = CreateDialogIndirectW(GetModuleInstance(), dialogTemplate, parent, DoNothing);
        if (!dialog) return {"cannot be created"};

        // Works on a dialog that is still hidden, since the check reads each control's own style.
        // Showing it is only for the screenshot.
        const Texts faults = FindLayoutFaults(dialog);
        ShowWindow(dialog, SW_SHOW);
        SaveScreenshot(dialog, "template " + name);
        return faults;
    }
};

TEST_F(Templates, AllCanBeCreatedAndAreWellLaidOut) {
    Texts languages;
    // Collected in full first, because the loop below closes the Driver that is asked here.
    for (const Language& language : GetLanguages()) {
        if (GetDriver().GetUiResources().IsLanguageUsable(language.code)) languages.push_back(language.code);
    }
    for (const OString& language : languages) {
        // The language has to be stored while no Driver is open; the next GetDriver call then
        // opens one that reads it.
        CloseDriver();
        GetSettings().SetString("UserSettings:Language", language);
        for (const OString& name : ListNames(language, RT_DIALOG)) {
            for (const OString& fault : FindFaults(name)) ADD_FAILURE() << name << " (" << language << "): " << fault;
        }
        for (const OString& name : ListNames(language, RT_MENU)) {
            EXPECT_TRUE(GetDriver().GetUiResources().LoadMenu(name)) << name;
        }
    }
}

// The build checks every other name; these are put together at run time.
TEST_F(Templates, EverySymbologyHasItsPanel) {
    for (int id = 0; id < kSymbologyCount; ++id) {
        const OString name = GetSymbologyPanelTemplate(static_cast<Symbology>(id));
        EXPECT_TRUE(GetDriver().GetUiResources().GetDialogTemplate(name)) << name;
    }
}

TEST_F(Templates, TheCheckFindsEachKindOfFault) {
    EXPECT_EQ(FindFaults("SOUND"), Texts());
    // The order counts. Faults come in the order of the controls, and for each control its own
    // come before those it shares with earlier ones. Number 109 stands twice in the template.
    EXPECT_EQ(FindFaults("FAULTY"), (Texts{
                                        "101 sticks out",
                                        "102 \"Far too long a label\" is clipped",
                                        "103 \"Too long a tick\" is clipped",
                                        "104 \"&One\" and 105 \"&other\" share a mnemonic",
                                        "106 and 107 overlap",
                                        "108 \"Group\" and 109 overlap",
                                        "109 and 109 share an id",
                                    }));
    EXPECT_EQ(FindFaults("UNKNOWN_CLASS"), Texts{"cannot be created"});
}

}  // namespace
