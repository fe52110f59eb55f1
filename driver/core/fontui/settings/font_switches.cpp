/*
 * Runs three settings pages made mainly of check boxes. The base class loads the values of a
 * page's table into a map, changes them on clicks, adds them to the checksum and writes them on
 * apply; each page supplies LoadOthers, HashOthers and StoreOthers for its remaining state, and
 * its UpdateControls decides which boxes apply. What is stored and what is shown are separate: a
 * box that another one rules out loses its tick but not its value. NormalizePercentages brings the
 * typed percentages into the form in which they are kept.
 */
#include "core/fontui/settings/font_switches.h"

#include <map>
#include <set>

#include "core/library/checksum.h"
#include "core/model/fonts/font_setting_keys.h"
#include "core/model/printer_model.h"
#include "core/settings/printer_settings.h"
#include "core/ui/controls/button_group.h"
#include "core/ui/framework/page.h"
#include "resources/font_switches_ids.h"

namespace {

constexpr i32 kLowestPercentage = 5;
constexpr i32 kHighestPercentage = 800;

// A check box and the one-byte value that it stands for.
struct FontSwitch {
    int id;
    const char* key;
    // The value when the settings hold none.
    bool fallback;
};

// Keeps the switches of a table, and whatever else a page adds, until they are applied.
class FontSwitchPage : public UPage {
protected:
    explicit FontSwitchPage(std::span<const FontSwitch> table) : switches(table) {}

    // Runs once the switches are loaded, so an override may already call IsOn.
    virtual void LoadOthers() = 0;
    // Not called for a restricted user. The model's cache is dropped right after it, so an
    // override need not do that.
    virtual void StoreOthers() = 0;
    // Must cover whatever StoreOthers writes; a change left out of the hash does not show in the
    // checksum.
    virtual void HashOthers(Crc32Accumulator& hash) const = 0;

    bool OnCommand(const Command& command) override {
        // Clicks on controls outside the table are left to others, and the map never gains an
        // entry here.
        if (!command.IsClick() || !values.contains(command.id)) return kNotHandled;
        // A disabled box sends no clicks, so the tick read here is a real choice and not the blank
        // that ShowSwitch puts on a box that does not apply.
        values[command.id] = IsControlChecked(command.id);
        return kHandled;
    }

    // Takes only ids from the page's table: operator[] would add an unknown one as off, and that
    // entry would then count in the checksum.
    bool IsOn(int id) { return values[id]; }
    // A switch that does not apply shows no tick, and keeps its value. Gives whether it is in effect.
    bool ShowSwitch(int id, bool applies = true) {
        const bool inEffect = applies && IsOn(id);
        EnableControl(id, applies);
        SetControlCheck(id, inEffect);
        return inEffect;
    }

private:
    void OnInitDialog() final {
        for (const auto& [id, key, fallback] : switches) values[id] = settings.GetBool(key, fallback);
        LoadOthers();
        DisableIfRestricted();
    }

    u32 GetChecksum() final {
        Crc32Accumulator hash;
        // The map runs in the order of the ids, so the same values give the same checksum in
        // whatever order they were clicked.
        for (const auto& [id, on] : values) hash.AddByte(on);
        HashOthers(hash);
        return hash.GetValue();
    }

    void OnApply() final {
        if (!IsRestricted()) {
            // Writes each switch by its kept value, including those that show no tick because they
            // do not apply at present.
            for (const FontSwitch& row : switches) settings.SetBool(row.key, IsOn(row.id));
            StoreOthers();
            // Comes after all values are stored, so that what the model works out next rests on
            // the new settings.
            GetPrinterModel().InvalidateCache();
        }
        UPage::OnApply();
    }

    // A view and not a copy, so the table must outlive the page, as the constants at namespace
    // level do.
    const std::span<const FontSwitch> switches;
    std::map<int, bool> values;  // By control id.
};

constexpr FontSwitch kResidentSwitches[] = {
    {IDC_SCALABLE_FONTS, "Settings:Fonts/Scalable:: Enabled", true},
    {IDC_SCALABLE_CONDENSED, "Settings:Fonts/Scalable:: Enumerate Condensed & Expanded", true},
    {IDC_SCALABLE_PERCENTAGES, "Settings:Fonts/Scalable:: Enumerate Percentages", false},
    {IDC_BITMAP_FONTS, "Settings:Fonts/Bitmap:: Enabled", true},
    {IDC_BITMAP_AS_SCALABLE, "Settings:Fonts/Bitmap:: Enumerate as Scalable", false},
    {IDC_BITMAP_MAGNIFICATIONS, "Settings:Fonts/Bitmap:: Enumerate Magnifications", true},
    {IDC_BITMAP_CONDENSED, "Settings:Fonts/Bitmap:: Enumerate Condensed & Expanded", true},
    {IDC_SEPARATE_CHARACTER_SETS, "Settings:Fonts/Multiple Character Sets:: List Separately", false},
};
constexpr const char* kPercentagesKey = "Settings:Fonts/Scalable:: Percentages";

class ResidentFontsPage : public FontSwitchPage {
public:
    ResidentFontsPage() : FontSwitchPage(kResidentSwitches) {}

private:
    // The default is already in the form that NormalizePercentages gives. A stored text is taken
    // as it is, and normalized only when the user edits it.
    void LoadOthers() override { percentages = settings.GetString(kPercentagesKey, "50,75,150,200"); }
    void StoreOthers() override { settings.SetString(kPercentagesKey, percentages); }
    void HashOthers(Crc32Accumulator& hash) const override { hash.AddString(percentages); }
    const char* GetHelpTopic() const override { return "/base/Resident_Fonts.html"; }

    void UpdateControls(bool) override {
        // The result of one switch decides whether the next applies. With scalable fonts off, the
        // two boxes below lose their ticks, and the percentages are greyed and shown empty, while
        // the stored list stays in its field.
        const bool scalable = ShowSwitch(IDC_SCALABLE_FONTS);
        ShowSwitch(IDC_SCALABLE_CONDENSED, scalable);
        const bool listsPercentages = ShowSwitch(IDC_SCALABLE_PERCENTAGES, scalable);
        EnableControls({IDC_PERCENTAGES_LABEL, IDC_PERCENTAGES}, listsPercentages);
        // Takes the flag back as it reads it, so only one refresh is skipped. Without this, typing
        // "50," would at once turn into "50", and a second number could hardly be entered.
        if (!std::exchange(typing, false)) SetControlText(IDC_PERCENTAGES, listsPercentages ? percentages : OString());

        const bool bitmap = ShowSwitch(IDC_BITMAP_FONTS);
        const bool asScalable = ShowSwitch(IDC_BITMAP_AS_SCALABLE, bitmap);
        // Applies only while bitmap fonts are on and not listed as scalable. Listing them as
        // scalable thus also rules out the condensed box below, which depends on this result.
        const bool magnified = ShowSwitch(IDC_BITMAP_MAGNIFICATIONS, bitmap && !asScalable);
        ShowSwitch(IDC_BITMAP_CONDENSED, magnified);

        ShowSwitch(IDC_SEPARATE_CHARACTER_SETS);
    }

    bool OnCommand(const Command& command) override {
        if (command.id != IDC_PERCENTAGES) return FontSwitchPage::OnCommand(command);
        // Only typing counts: the refresh itself empties the edit when percentages are off, and
        // reading that back would lose the list. Leaving the edit changes no value, but is
        // reported as handled so that the refresh can show the normalized text, "50,200" after
        // "200 50".
        if (!command.IsUserUpdate()) return command.IsKillFocus() ? kHandled : kNotHandled;
        percentages = NormalizePercentages(GetControlText(IDC_PERCENTAGES));
        typing = true;
        return kHandled;
    }

    OString percentages;
    bool typing = false;  // The refresh that follows must leave the edit alone.
};

constexpr FontSwitch kDownloadedSwitches[] = {
    {IDC_DOWNLOADED_FONTS, kDownloadedFontsEnabledKey, true},
    {IDC_DOWNLOADED_AS_PRINTER_FONTS, "Settings:Fonts/Downloaded:: List as Printer Fonts", false},
};

// At which sizes a downloaded font stands in for the Windows font.
enum class SizePolicy : u32 { kExact, kMagnified, kClosest };

class DownloadedFontsPage : public FontSwitchPage {
public:
    DownloadedFontsPage() : FontSwitchPage(kDownloadedSwitches) {}

private:
    void LoadOthers() override {
        policyButtons.Attach(this, {{IDC_DOWNLOADED_EXACT_SIZE, SizePolicy::kExact},
                                    {IDC_DOWNLOADED_MAGNIFIED_SIZE, SizePolicy::kMagnified},
                                    {IDC_DOWNLOADED_CLOSEST_SIZE, SizePolicy::kClosest}});
        // Two stored booleans make up one policy, and the later test wins: closest overrides
        // magnified whatever the first key says. As both default to true, a printer without stored
        // values starts with kClosest.
        if (settings.GetBool(kAllowMagnificationsKey, true)) policy = SizePolicy::kMagnified;
        if (settings.GetBool(kAlwaysUseClosestKey, true)) policy = SizePolicy::kClosest;
    }
    void StoreOthers() override {
        // The reverse of LoadOthers. Exact stores off and off, magnified on and off, closest on
        // and on, so the first key stays on for closest as well.
        settings.SetBool(kAllowMagnificationsKey, policy != SizePolicy::kExact);
        settings.SetBool(kAlwaysUseClosestKey, policy == SizePolicy::kClosest);
    }
    void HashOthers(Crc32Accumulator& hash) const override { hash.AddBytes(AsBytes(policy)); }
    const char* GetHelpTopic() const override { return "/base/Downloaded_Fonts.html"; }

    void UpdateControls(bool) override {
        const bool enabled = ShowSwitch(IDC_DOWNLOADED_FONTS);
        ShowSwitch(IDC_DOWNLOADED_AS_PRINTER_FONTS);
        // Only bitmap fonts are downloaded at a size.
        EnableControls({IDC_DOWNLOADED_EXACT_SIZE, IDC_DOWNLOADED_MAGNIFIED_SIZE},
                       enabled && GetPrinterModel().CanDownloadBitmapFonts());
        EnableControl(IDC_DOWNLOADED_CLOSEST_SIZE, enabled);
        // The chosen policy stays marked even where its button is disabled, since disabling does
        // not change the field.
        policyButtons.SetCheckedValue(policy);
    }

    bool OnCommand(const Command& command) override {
        // Relies on the three ids being consecutive, with the exact size lowest and the closest
        // highest.
        const bool isPolicy = command.id >= IDC_DOWNLOADED_EXACT_SIZE && command.id <= IDC_DOWNLOADED_CLOSEST_SIZE;
        if (!isPolicy || !command.IsClick()) return FontSwitchPage::OnCommand(command);
        policy = policyButtons.GetCheckedValue();
        return kHandled;
    }

    UValueButtonGroupOf<SizePolicy> policyButtons;
    SizePolicy policy = SizePolicy::kExact;
};

constexpr FontSwitch kUtilitySwitches[] = {
    {IDC_UTILITY_FONTS, "Settings:Fonts/Utility:: Enabled", true},
    {IDC_DATA_FONTS, "Settings:Fonts/Utility:: Data Fonts", true},
    {IDC_PRINTER_COMMAND_FONT, "Settings:Fonts/Utility:: Printer Commands", false},
    {IDC_DRIVER_COMMAND_FONT, "Settings:Fonts/Utility:: Driver Commands", false},
};

class UtilityFontsPage : public FontSwitchPage {
public:
    UtilityFontsPage() : FontSwitchPage(kUtilitySwitches) {}

private:
    void LoadOthers() override { options.Attach(settings); }
    void StoreOthers() override { options.Save(); }
    // The option is not in the switch table, so the base class would not notice a change to it.
    void HashOthers(Crc32Accumulator& hash) const override { hash.AddByte(options.GetOfficeCompatibility()); }
    const char* GetHelpTopic() const override { return "/base/Utility_Fonts.html"; }

    void UpdateControls(bool) override {
        const bool enabled = ShowSwitch(IDC_UTILITY_FONTS);
        ShowSwitch(IDC_DATA_FONTS, enabled);
        // Needs the main switch and a model that uses such a font; where the model does not, the
        // stored value is still kept.
        ShowSwitch(IDC_PRINTER_COMMAND_FONT, enabled && GetPrinterModel().UsesPrinterCommandFont());
        ShowSwitch(IDC_DRIVER_COMMAND_FONT, enabled);
        SetControlCheck(IDC_OFFICE_COMPATIBILITY, options.GetOfficeCompatibility());
    }

    bool OnCommand(const Command& command) override {
        if (command.id != IDC_OFFICE_COMPATIBILITY || !command.IsClick()) return FontSwitchPage::OnCommand(command);
        options.SetOfficeCompatibility(IsControlChecked(IDC_OFFICE_COMPATIBILITY));
        return kHandled;
    }

    // Holds the one option that is not a FontSwitch. Clicks change it here, and Save runs only
    // from StoreOthers, so a restricted user's page does not write it.
    PrinterSettings options;
};

}  // namespace

PageDefinition GetResidentFontsPage() { return {"*:FONT_SETTINGS/RESIDENT", DialogProc<ResidentFontsPage>}; }

PageDefinition GetDownloadedFontsPage() { return {"*:FONT_SETTINGS/DOWNLOADED", DialogProc<DownloadedFontsPage>}; }

PageDefinition GetUtilityFontsPage() { return {"*:FONT_SETTINGS/UTILITY", DialogProc<UtilityFontsPage>}; }

// Accepts what a user may type between spaces, commas and semicolons. "200;3,x50,200" gives the
// values 200, 5, 50 and 200, and the result is "5,50,200". A text without digits gives an empty
// string.
OString NormalizePercentages(const OString& text) {
    StringArray words;
    words.SplitAny(text, " ,;");
    // The set both sorts and drops repeats. Values are limited before they enter it, so 900 and
    // 1000 become a single 800.
    std::set<i32> values;
    for (const OString& word : words) {
        // Skips whatever precedes the first digit, a minus sign included, so "-75" counts as 75.
        // Words without digits, such as the empty ones between adjoining separators, are left out.
        const int start = word.FindOneOf("0123456789");
        if (start >= 0) values.insert(Clamp(word.Mid(start).ToInt(), kLowestPercentage, kHighestPercentage));
    }
    StringArray numbers;
    for (const i32 value : values) numbers.Add(OString::FromInt(value));
    return numbers.Join(",");
}
