#include "core/ui/pages/stock_edit.h"

#include "core/library/platform.h"
#include "core/ui/pages/stock_limits.h"
#include "resources/stock_edit_ids.h"

namespace {

constexpr SharedName<FormItem> kEditedStock{"Stock"};
constexpr int kLongestName = CCHFORMNAME - 1;
constexpr int kLongestMarginText = 16;
// The user form goes by these.
constexpr const char* kReservedNames[] = {"User Defined", "USER"};

constexpr struct {
    int id;
    i32 FormData::*value;
} kMeasures[] = {
    {IDC_STOCK_WIDTH, &FormData::width},
    {IDC_STOCK_LENGTH, &FormData::length},
    {IDC_STOCK_LEFT_MARGIN, &FormData::leftMargin},
    {IDC_STOCK_RIGHT_MARGIN, &FormData::rightMargin},
};

class StockEditDialog : public UPage {
    void OnInitDialog() override;
    void UpdateControls(bool initial) override;
    bool OnCommand(const Command& command) override;
    bool Validate() override;
    const char* GetHelpTopic() const override { return "/base/PageSetup_Edit.html"; }

    void TakeMeasure(int id);
    OString FindNameFault() const;

    FormItem* stock = nullptr;
    StockLimits limits{};
    // The stock before the field with the caret was touched. Each keystroke starts from it, so that a half-typed
    // number does not cut the margins for good.
    FormData shown;
};

void StockEditDialog::OnInitDialog() {
    stock = Borrow(kEditedStock);
    limits = StockLimits::FromModel(GetPrinterModel());
    SetPictureBitmap(IDC_STOCK_DIAGRAM, IDB_STOCK_DIAGRAM, true);
    SetControlText(IDC_STOCK_NAME, stock->GetName());
    LimitControlText(IDC_STOCK_NAME, kLongestName);
    LimitControlText(IDC_STOCK_LEFT_MARGIN, kLongestMarginText);
    LimitControlText(IDC_STOCK_RIGHT_MARGIN, kLongestMarginText);

    const bool permitted = (IsPropertySheetHost() && !IsRestricted()) || IsStockOpenToAll(*stock);
    EnableControl(IDC_STOCK_NAME, permitted && stock->IsEditable());
    for (const auto& measure : kMeasures) EnableControl(measure.id, permitted && stock->CanEdit());
}

void StockEditDialog::UpdateControls(bool) {
    shown = stock->GetData();
    for (const auto& measure : kMeasures) SetControlLength(measure.id, shown.*measure.value);
}

bool StockEditDialog::OnCommand(const Command& command) {
    if (command.id == IDC_STOCK_NAME && command.IsUserUpdate()) stock->SetName(GetControlText(IDC_STOCK_NAME));
    if (std::ranges::none_of(kMeasures, [&](const auto& measure) { return measure.id == command.id; })) {
        return kNotHandled;
    }
    if (command.IsUserUpdate()) TakeMeasure(command.id);
    return command.IsKillFocus() ? kHandled : kNotHandled;
}

void StockEditDialog::TakeMeasure(int id) {
    const i32 value = GetControlLength(id);
    if (id == IDC_STOCK_WIDTH) return stock->SetData(limits.WithWidth(shown, value));
    if (id == IDC_STOCK_LENGTH) return stock->SetData(limits.WithLength(shown, value));

    const bool isLeft = id == IDC_STOCK_LEFT_MARGIN;
    stock->SetData(limits.WithMargin(shown, isLeft ? StockLimits::Side::kLeft : StockLimits::Side::kRight, value));
    if (GetPrinterModel().IsCenterTracking()) {
        SetControlText(isLeft ? IDC_STOCK_RIGHT_MARGIN : IDC_STOCK_LEFT_MARGIN, GetControlText(id));
    }
}

// Empty for a good name.
OString StockEditDialog::FindNameFault() const {
    const OString& name = stock->GetName();
    if (std::ranges::any_of(kReservedNames, [&](const char* reserved) { return name.EqualsNoCase(reserved); })) {
        return FormatText(IDS_STOCK_NAME_RESERVED, name);
    }
    return name.IsEmpty() ? LoadString(IDS_STOCK_NAME_MISSING) : OString();
}

bool StockEditDialog::Validate() {
    const OString fault = stock->IsEditable() ? FindNameFault() : OString();
    if (fault.IsEmpty()) return true;

    ShowError(fault, IDS_STOCK_NAME_CAPTION);
    stock->SetName(LoadString(IDS_NEW_STOCK));
    SetControlText(IDC_STOCK_NAME, stock->GetName());
    SetControlFocus(IDC_STOCK_NAME);
    return false;
}

}  // namespace

bool RunStockEditDialog(const UPage& parent, FormItem& stock) {
    return parent.DoModal("*:PAGE_SETUP/^EDIT_STOCK", DialogProc<StockEditDialog>, kEditedStock, stock) == IDOK;
}

bool IsStockOpenToAll(const FormItem& stock) {
    return stock.IsUserForm() && (!IsNtPlatform() || IsVersion3Directory());
}
