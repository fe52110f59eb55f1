#include "core/ui/pages/cache_contents.h"

#include "core/printer/printer_channel.h"
#include "core/printer/resources/ui_resources.h"
#include "core/ui/controls/edit.h"
#include "core/ui/controls/list_view.h"
#include "core/ui/controls/pop_button.h"
#include "core/ui/framework/info_lines.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/window_helpers.h"
#include "core/ui/pages/cache_directory.h"
#include "resources/cache_contents_ids.h"
#include "resources/common_ids.h"
#include "resources/report_words_ids.h"

namespace {

constexpr char kColumnWidthsKey[] = "UserSettings:Cache Contents/Column Widths";
constexpr u16 kPollTimer = 1;
constexpr u32 kPollMilliseconds = 1000;

// In the order of the sub-menus of the page's menu.
constexpr int kMenuButtonIds[] = {IDC_CACHE_OBJECT_MENU, IDC_CACHE_VIEW_MENU, IDC_CACHE_TOOLS_MENU};
enum ContextMenu { kMenuWithoutObject, kMenuOfObject };

struct Column {
    CacheColumn column;
    u32 titleId;
    int width;
    int alignment;
    int sortCommand;
};
constexpr Column kColumns[] = {
    {CacheColumn::kObject, IDS_CACHE_OBJECT, 80, LVCFMT_LEFT, IDM_CACHE_SORT_BY_OBJECT},
    {CacheColumn::kSize, IDS_CACHE_OBJECT_SIZE, 60, LVCFMT_RIGHT, IDM_CACHE_SORT_BY_SIZE},
    {CacheColumn::kAge, IDS_CACHE_OBJECT_AGE, 40, LVCFMT_RIGHT, IDM_CACHE_SORT_BY_AGE},
    {CacheColumn::kUses, IDS_CACHE_OBJECT_USES, 40, LVCFMT_RIGHT, IDM_CACHE_SORT_BY_USES},
    {CacheColumn::kLocation, IDS_CACHE_OBJECT_LOCATION, 120, LVCFMT_LEFT, IDM_CACHE_SORT_BY_LOCATION},
};

class CacheContentsPage : public UPage {
    void OnInitDialog() override {
        pageMenu.Attach(GetUiResources().LoadMenu("*:CACHE/MENU"));
        contextMenu.Attach(GetUiResources().LoadMenu("*:CACHE/CONTEXT"));
        for (int i = 0; i < std::ssize(kMenuButtonIds); ++i) {
            menuButtons[i].Attach(this, kMenuButtonIds[i]);
            menuButtons[i].SetMenu(pageMenu.GetSubMenu(i), UPopButton::Direction::kDown);
        }
        list.Attach(this, IDC_CACHE_OBJECTS);
        list.SetFullRowSelect();
        for (const Column& column : kColumns) list.AddColumn(column.titleId, column.width, column.alignment);
        list.LoadColumnWidths(settings, kColumnWidthsKey, list.GetColumnWidths());
        details.Attach(this, IDC_CACHE_DETAILS);
        details.SetUpAsInfoPane();
        DisableIfRestricted();
    }

    void OnSetActive() override {
        ReadDirectory(true);
        SetTimer(kPollTimer, kPollMilliseconds);
    }

    bool OnKillActive() override {
        KillTimer(kPollTimer);
        return true;
    }

    void OnTimer(u32) override {
        ReadDirectory(false);
        RefreshControls(false);
    }

    void UpdateControls(bool initial) override {
        if (initial) list.MarkDirty();
        if (list.NeedsFill()) FillList();
        if (list.NeedsSelection()) {
            SetItemStates(pageMenu);
            const CacheObject* object = GetSelectedObject();
            details.SetText(object ? DescribeObject(*object) : DescribeDirectory());
        }
    }

    bool OnCommand(const Command& command) override {
        switch (command.id) {
            case IDM_CACHE_SHOW_GRAPHICS: ToggleKind(CacheObject::kGraphic); return kHandled;
            case IDM_CACHE_SHOW_FORMATS: ToggleKind(CacheObject::kFormat); return kHandled;
            case IDM_CACHE_PRINT: RunObjectJob("Print Object", CacheObjectRequest::kPrint); return kHandled;
            case IDM_CACHE_DELETE: RunObjectJob("Delete Object", CacheObjectRequest::kDelete); return kHandled;
            case IDM_CACHE_PROTECT: ToggleProtection(); return kHandled;
            case IDM_CACHE_CLEAR: ExecuteAction(Action::kClearCache); return kHandled;
        }
        const Column* column = std::ranges::find(kColumns, command.id, &Column::sortCommand);
        if (column == std::end(kColumns)) return kNotHandled;
        SortBy(column->column);
        return kHandled;
    }

    bool OnNotify(int id, UINT code, NMHDR* header) override {
        if (id != IDC_CACHE_OBJECTS || IsOwnWrite()) return kNotHandled;
        switch (code) {
            case LVN_ITEMCHANGED:
                selectedId = list.GetSelectedItem() >= 0 ? std::optional(list.GetSelectedItemData()) : std::nullopt;
                list.MarkSelectionDirty();
                return kHandled;
            case LVN_COLUMNCLICK: SortBy(CacheColumn{reinterpret_cast<NMLISTVIEW*>(header)->iSubItem}); return kHandled;
            case NM_RCLICK:
                SetItemStates(contextMenu);
                contextMenu.TrackContextMenu(window, GetSelectedObject() ? kMenuOfObject : kMenuWithoutObject);
                return kNotHandled;
            default: return kNotHandled;
        }
    }

    void OnApply() override {
        list.StoreColumnWidths(settings, kColumnWidthsKey);
        UPage::OnApply();
    }

    const char* GetHelpTopic() const override { return "/base/Cache_Contents.html"; }

    // A failure leaves all as it is. So does an unchanged directory, or the list would flicker every second.
    void ReadDirectory(bool force) {
        ByteBuffer answer;
        if (!driver->GetChannel().ReadCacheDirectory(answer)) return;
        std::optional<CacheDirectory> read = CacheDirectory::Parse(answer);
        if (!read || (!force && directory && directory->checksum == read->checksum)) return;
        directory = std::move(read);
        list.MarkDirty();
    }

    // Null without a selection. Valid until the directory is read or sorted again.
    const CacheObject* GetSelectedObject() const {
        return directory && list.GetSelectedItem() >= 0 ? directory->Find(list.GetSelectedItemData()) : nullptr;
    }

    void FillList() {
        if (!directory) return;
        directory->Sort(sortColumn, sortReversed);
        list.DeleteAllItems();
        {
            const ScopedNoRedraw unseen(list.GetWindow());
            for (const CacheObject& object : directory->objects) {
                if (object.kind != hiddenKind) list.InsertItemWithData(FormatRow(object), object.id);
            }
        }
        if (const int row = selectedId ? list.FindItemData(*selectedId) : -1; row >= 0) {
            list.SelectOnly(row);
            list.EnsureVisible(row);
        }
    }

    // Hiding the only kind that is shown brings the other one back.
    void ToggleKind(CacheObject::Kind kind) {
        hiddenKind = hiddenKind == kind ? std::nullopt : std::optional(kind);
        list.MarkDirty();
    }

    void SortBy(CacheColumn column) {
        sortReversed = column == sortColumn && !sortReversed;
        sortColumn = column;
        list.MarkDirty();
    }

    // The list follows these two with the next poll.
    void RunObjectJob(const char* jobName, CacheObjectRequest::Action action) {
        const CacheObject* object = GetSelectedObject();
        if (!object) return;
        const CacheObjectRequest request{object->id, action};  // Starting a job may let the timer run.
        PrinterChannel& channel = driver->GetChannel();
        channel.StartJob(jobName);
        channel.CacheObjectAction(request);
        channel.EndJob();
    }

    void ToggleProtection() {
        if (const CacheObject* object = GetSelectedObject()) {
            driver->GetChannel().CacheObjectAction(
                {object->id, object->isProtected ? CacheObjectRequest::kUnprotect : CacheObjectRequest::kProtect});
        }
    }

    void SetItemStates(UMenu& menu) const {
        const CacheObject* object = GetSelectedObject();
        menu.EnableItem(IDM_CACHE_PRINT, object);
        menu.EnableItem(IDM_CACHE_DELETE, object && !object->isProtected);
        menu.EnableItem(IDM_CACHE_PROTECT, object);
        menu.CheckItem(IDM_CACHE_PROTECT, object && object->isProtected);
        menu.CheckItem(IDM_CACHE_SHOW_GRAPHICS, hiddenKind != CacheObject::kGraphic);
        menu.CheckItem(IDM_CACHE_SHOW_FORMATS, hiddenKind != CacheObject::kFormat);
        for (const Column& column : kColumns) menu.CheckItem(column.sortCommand, column.column == sortColumn);
    }

    // Empty for an unknown kind.
    OString GetKindName(const CacheObject& object) const {
        switch (object.kind) {
            case CacheObject::kGraphic: return LoadString(IDS_CACHE_GRAPHIC);
            case CacheObject::kFormat: return LoadString(IDS_CACHE_FORMAT);
            default: return {};
        }
    }

    OString FormatSize(u32 bytes) const {
        return FormatCacheSize(bytes, {GetDecimalSeparator(), GetUiResources().GetLeadingZero()});
    }

    OString FormatRow(const CacheObject& object) const {
        const StringArray cells = {
            GetKindName(object) + ' ' + OString::FromInt(object.number) + (object.isProtected ? " *" : ""),
            FormatSize(object.size),
            OString::FromInt(object.age),
            OString::FromInt(object.uses),
            OString::FromField(object.name),
        };
        return cells.Join("\t");
    }

    OString DescribeDirectory() const {
        if (!directory) return {};
        InfoLines lines(*this);
        lines.AddWithColon(IDS_CACHE_USED_MEMORY, FormatSize(directory->usedBytes));
        lines.AddWithColon(IDS_CACHE_FREE_MEMORY, FormatSize(directory->freeBytes));
        lines.AddWithColon(IDS_CACHE_OBJECT_COUNT, OString::FromInt(directory->objects.GetSize()));
        return lines.GetText();
    }

    OString DescribeObject(const CacheObject& object) const {
        InfoLines lines(*this);
        if (const OString kind = GetKindName(object); !kind.IsEmpty()) lines.AddWithColon(IDS_TYPE, kind);
        lines.AddWithColon(IDS_CACHE_OBJECT, OString::FromInt(object.number));
        const StorageModules modules = driver->GetCacheModules().cachingModules;
        const auto module = std::ranges::find(modules, object.module, &StorageModule::code);
        if (module != modules.end()) lines.AddWithColon(IDS_CACHE_OBJECT_LOCATION, module->name);
        lines.AddWithColon(IDS_CACHE_OBJECT_SIZE, OString::FromUnsigned(object.size));
        lines.AddWithColon(IDS_CACHE_OBJECT_PROTECTED, object.isProtected ? IDS_YES : IDS_NO);
        lines.AddWithColon(IDS_CACHE_OBJECT_AGE, OString::FromInt(object.age));
        lines.AddWithColon(IDS_CACHE_OBJECT_USES, OString::FromInt(object.uses));
        lines.AddWithColon(IDS_CACHE_OBJECT_ID, OString::FromHex(object.id));
        return lines.GetText();
    }

    UMenu pageMenu;
    UMenu contextMenu;
    UPopButton menuButtons[std::size(kMenuButtonIds)];
    UListView list;
    UEdit details;
    // The user's choice, which outlasts the object's absence from a reading of the directory.
    std::optional<u32> selectedId;
    std::optional<CacheDirectory> directory;
    std::optional<CacheObject::Kind> hiddenKind;
    CacheColumn sortColumn = CacheColumn::kObject;
    bool sortReversed = false;
};

}  // namespace

PageDefinition GetCacheContentsPage() { return {"*:CACHE/CONTENTS", DialogProc<CacheContentsPage>}; }
