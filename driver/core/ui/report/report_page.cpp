#include "core/ui/report/report_page.h"

#include "core/library/drawing.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/framework/file_dialog.h"
#include "core/ui/framework/window_helpers.h"
#include "core/ui/report/report_writers.h"
#include "resources/common_ids.h"
#include "resources/information_ids.h"
#include "resources/report_words_ids.h"

namespace {

struct ReportForm {
    u32 nameId;
    const char* extension;
    const char* shortExtension;
    void (*save)(OutputStream& out, ReportSections sections);
};

// In the order of the save dialog's filters.
constexpr ReportForm kForms[] = {{IDS_FILTER_HTML_FILES, ".html", ".htm", SaveHtml},
                                 {IDS_FILTER_RTF_FILES, ".rtf", ".rtf", SaveRtf},
                                 {IDS_FILTER_TEXT_FILES, ".txt", ".txt", SaveText}};

// A known extension holds over the filter.
const ReportForm& ChooseForm(const OString& path, u32 filterIndex) {
    for (const ReportForm& form : kForms) {
        if (path.EndsWithNoCase(form.extension) || path.EndsWithNoCase(form.shortExtension)) return form;
    }
    return kForms[std::clamp<size_t>(filterIndex, 1, std::size(kForms)) - 1];
}

// A section as the viewer takes it. Each pair of positions encloses a bold or an italic range.
struct ViewerText {
    OString text;
    std::vector<LONG> bold;
    std::vector<LONG> italic;
};

ViewerText LayOut(const StringArray& lines) {
    ViewerText result;
    LONG position = 0;
    for (int i = 0; i < lines.GetSize(); ++i) {
        if (i > 0) {
            AppendNewLine(result.text);
            ++position;  // The control keeps a line end as one character.
        }
        for (const MarkupToken& token : ScanMarkup(lines[i])) {
            switch (token.kind) {
                case MarkupToken::kBoldOn:
                case MarkupToken::kBoldOff: result.bold.push_back(position); break;
                case MarkupToken::kItalicOn:
                case MarkupToken::kItalicOff: result.italic.push_back(position); break;
                case MarkupToken::kCharacter: result.text += token.character; ++position;
            }
        }
    }
    return result;
}

}  // namespace

void ReportPage::SetTitle(const UText& text) { SetWindowTextW(window, text.Resolve(*this).GetWide()); }

void ReportPage::AddSection(const UText& title) { sections.push_back({title.Resolve(*this)}); }

void ReportPage::AddSubheading(const UText& text) {
    if (!sections.back().lines.IsEmpty()) AddLine();
    sections.back().lines.Add("[b]" + EscapeMarkup(text.Resolve(*this)) + "[/b]");
    AddLine();
}

void ReportPage::AddLine(const UText& text) { sections.back().lines.Add(EscapeMarkup(text.Resolve(*this))); }

void ReportPage::AddRow(const UText& label, const UText& value) {
    sections.back().lines.Add(EscapeMarkup(label.Resolve(*this)) + ":\t" + EscapeMarkup(value.Resolve(*this)));
}

void ReportPage::AddRowIfSet(const UText& label, const OString& value) {
    if (!value.IsEmpty()) AddRow(label, value);
}

void ReportPage::AddValue(const OString& value) { sections.back().lines.Add("\t" + EscapeMarkup(value)); }

void ReportPage::OnInitDialog() {
    viewer.Attach(this, IDC_REPORT_VIEWER);
    // The control's own limit, 32,767 characters, would cut a tab of a few hundred stocks or printers short.
    viewer.Send(EM_EXLIMITTEXT, 0, INT32_MAX);
}

void ReportPage::UpdateControls(bool initial) {
    if (initial) Rebuild();
}

bool ReportPage::OnCommand(const Command& command) {
    if (command.id == IDC_REPORT_SAVE && command.IsClick()) {
        Save();
    } else if (command.id == IDC_REPORT_REFRESH && command.IsClick()) {
        Rebuild();
    } else if (command.id == IDC_REPORT_VIEWER && command.code == EN_SETFOCUS) {
        SetControlSel(IDC_REPORT_VIEWER, -1, 0);  // The dialog manager has selected the whole text.
    } else {
        return kNotHandled;
    }
    return kHandled;
}

bool ReportPage::OnNotify(int id, UINT code, NMHDR* header) {
    if (id != IDC_REPORT_TABS || code != TCN_SELCHANGE) return kNotHandled;
    const size_t chosen = TabCtrl_GetCurSel(header->hwndFrom);
    if (chosen >= sections.size()) return kNotHandled;

    ReportSection& left = sections[std::exchange(currentSection, chosen)];
    left.scrollPosition = GetScrollPosition().value_or(left.scrollPosition);
    left.selection = viewer.ExGetSel();
    ShowSection(sections[chosen].selection, sections[chosen].scrollPosition);
    return kHandled;
}

void ReportPage::Rebuild() {
    sections.clear();
    if (!BuildReport()) return EndDialog(IDCANCEL);
    RebuildTabs();
    if (currentSection < sections.size()) ShowSection({}, std::nullopt);
}

void ReportPage::RebuildTabs() {
    constexpr int kViewerInset = 6;
    StringArray titles;
    for (const ReportSection& section : sections) titles.Add(section.title);
    if (titles == tabTitles) return;
    tabTitles = titles;

    const HWND tabs = GetDlgItem(IDC_REPORT_TABS);
    TabCtrl_DeleteAllItems(tabs);
    for (int i = 0; i < titles.GetSize(); ++i) {
        const TCITEMW item = {.mask = TCIF_TEXT, .pszText = const_cast<wchar_t*>(titles[i].GetWide())};
        TabCtrl_InsertItem(tabs, i, &item);
    }
    TabCtrl_SetCurSel(tabs, currentSection);

    RECT area = GetRectInParent(tabs);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    InflateRect(&area, -kViewerInset, -kViewerInset);
    MoveWindow(viewer.GetWindow(), area.left, area.top, GetWidth(area), GetHeight(area), TRUE);
}

void ReportPage::ShowSection(CHARRANGE selection, std::optional<int> scrollPosition) {
    viewer.Send(WM_SETREDRAW, FALSE);
    FillViewer(sections[currentSection]);
    viewer.ExSetSel(selection);
    if (scrollPosition) ScrollTo(*scrollPosition);
    viewer.Send(WM_SETREDRAW, TRUE);
    viewer.Invalidate();
}

void ReportPage::FillViewer(const ReportSection& section) {
    constexpr int kLeftMargin = 2;
    constexpr DWORD kStyles = CFM_BOLD | CFM_ITALIC;
    const ViewerText content = LayOut(section.lines);
    viewer.SetText(content.text);

    // Plain first: new text takes the style of the old one's start, which is often a bold heading.
    CHARFORMATW plain = {.dwMask = kStyles};
    LOGFONTW font = {};
    if (GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font)) {
        plain.dwMask |= CFM_FACE;
        OString::FromField(font.lfFaceName).CopyTo(plain.szFaceName);
    }
    FormatRange({0, -1}, plain);

    for (const auto& [positions, effect] :
         {std::pair(&content.bold, CFE_BOLD), std::pair(&content.italic, CFE_ITALIC)}) {
        for (size_t i = 1; i < positions->size(); i += 2) {
            FormatRange({(*positions)[i - 1], (*positions)[i]}, {.dwMask = kStyles, .dwEffects = DWORD(effect)});
        }
    }
    viewer.SetTabStops(section.tabStops);
    viewer.SetLeftMargin(kLeftMargin);
}

void ReportPage::FormatRange(CHARRANGE range, const CHARFORMATW& format) {
    viewer.ExSetSel(range);
    viewer.SetCharFormat(format, SCF_SELECTION);
}

std::optional<int> ReportPage::GetScrollPosition() const {
    SCROLLINFO scroll = {.cbSize = sizeof scroll, .fMask = SIF_POS};
    return GetScrollInfo(viewer.GetWindow(), SB_VERT, &scroll) ? std::optional(scroll.nPos) : std::nullopt;
}

void ReportPage::ScrollTo(int position) {
    // The control lays its text out as it scrolls, so a far position takes several steps.
    constexpr int kAttempts = 11;
    std::optional<int> previous;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const SCROLLINFO scroll = {
            .cbSize = sizeof scroll, .fMask = SIF_POS | SIF_TRACKPOS, .nPos = position, .nTrackPos = position};
        SetScrollInfo(viewer.GetWindow(), SB_VERT, &scroll, TRUE);
        viewer.Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position));
        const std::optional<int> reached = GetScrollPosition();
        if (!reached || reached == position || reached == std::exchange(previous, reached)) return;
    }
}

void ReportPage::Save() {
    FileDialog dialog(*this);
    dialog.SetTitle(IDS_DETAILS);
    for (const ReportForm& form : kForms) dialog.AddFilter(form.nameId, OString("*") + form.extension);
    if (!dialog.Run(FileDialog::kSave)) return;

    const OString path = dialog.GetPath();
    OFile file;
    if (!file.Open(path, OFile::kCreate | OFile::kWrite)) return ShowSystemError(path);
    file.SetCodePage(GetUiResources().GetCodePage());
    ChooseForm(path, dialog.GetFilterIndex()).save(file, sections);
    if (!file.Close()) ShowSystemError(path);
}
