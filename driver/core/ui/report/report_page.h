// The base of dialogs that show a report, a section to a tab, and can save it.
#pragma once

#include "core/ui/controls/edit.h"
#include "core/ui/framework/page.h"
#include "core/ui/report/report_section.h"

class ReportPage : public UPage {
public:
    // Each adds to the last section. The texts are shown as they are; they cannot hold markup.
    void AddSubheading(const UText& text);
    void AddLine(const UText& text = {});
    void AddRow(const UText& label, const UText& value);
    // Adds nothing for an empty value.
    void AddRowIfSet(const UText& label, const OString& value);
    void AddNumberRow(const UText& label, u32 number) { AddRow(label, OString::FromUnsigned(number)); }
    // A further value under that of the last row.
    void AddValue(const OString& value);

protected:
    // Adds the sections, the same ones each time. False ends the dialog.
    virtual bool BuildReport() = 0;
    void SetTitle(const UText& text);
    void AddSection(const UText& title);
    void SetTabStop(int points) { sections.back().tabStops = {points}; }

    void OnInitDialog() override;

private:
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(int id, UINT code, NMHDR* header) override;

    void Rebuild();
    void RebuildTabs();
    // Without a scroll position the viewer keeps its own.
    void ShowSection(CHARRANGE selection, std::optional<int> scrollPosition);
    void FillViewer(const ReportSection& section);
    void FormatRange(CHARRANGE range, const CHARFORMATW& format);
    std::optional<int> GetScrollPosition() const;
    void ScrollTo(int position);
    void Save();

    UEdit viewer;
    std::vector<ReportSection> sections;
    size_t currentSection = 0;
    StringArray tabTitles;
};
