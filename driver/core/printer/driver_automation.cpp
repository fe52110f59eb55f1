#include "core/printer/driver_automation.h"

#include "core/model/media/stock_list.h"
#include "core/model/printer_model.h"
#include "core/printer/open_driver.h"
#include "core/settings/printer_info.h"

static_assert(sizeof(DalStockInfo) == 156 && offsetof(DalStockInfo, width) == 132);
static_assert(DAL_ACTION_AVAILABLE == kActionAvailable && DAL_ACTION_OPENS_WINDOW == kActionOpensWindow);

namespace {

constexpr u32 kRecordSize = sizeof(DalStockInfo);
constexpr i32 kLastAutomationAction = 999;

FormItem* FindStockAt(StockList& stocks, i32 index) {
    return index < 0 ? nullptr : stocks.FindIf([&](const FormItem&) { return index-- == 0; });
}

FormItem* FindStockNamed(StockList& stocks, const wchar_t* name) { return name ? stocks.FindByName(name) : nullptr; }

// The host's record need not be aligned, and may be longer than ours.
i32 DeliverStock(const FormItem* stock, DalStockInfo* record, u32 size) {
    if (size == 0) return kRecordSize;
    if (!stock || !record || size < kRecordSize) return DAL_NO_ENTRY;

    const FormData& data = stock->GetData();
    DalStockInfo info{.paperId = static_cast<i16>(stock->GetPaperId()),
                      .width = static_cast<u32>(data.width),
                      .length = static_cast<u32>(data.length),
                      .leftMargin = static_cast<u32>(data.leftMargin),
                      .rightMargin = static_cast<u32>(data.rightMargin)};
    stock->GetName().CopyTo(info.name);
    MemFill(record, 0, size);
    MemCopy(record, &info, sizeof info);
    return kRecordSize;
}

// Windows will see the paper ids of a freshly loaded list, so the handle must report the same.
void CommitStocks(Driver& driver) {
    driver.GetStockList().Normalize();
    driver.StoreStock();
}

bool DeleteStock(Driver& driver, FormItem* stock) {
    if (!stock) return false;
    driver.GetStockList().Remove(stock);
    CommitStocks(driver);
    return true;
}

}  // namespace

std::unique_ptr<Driver> OpenForAutomation(HANDLE printer) {
    if (!printer) return nullptr;
    // Opening pulls too, but only after the model has been built from the settings.
    MonitorClient(OPrinterInfo(printer).GetName()).PullSettings();
    return CreateOpenDriver(printer);
}

i32 Driver::EnumerateStock(i32 index, DalStockInfo* record, u32 size) {
    return DeliverStock(FindStockAt(GetStockList(), index), record, size);
}

i32 Driver::EnumerateStockByName(const wchar_t* name, DalStockInfo* record, u32 size) {
    return DeliverStock(FindStockNamed(GetStockList(), name), record, size);
}

i32 Driver::UpdateStock(const DalStockInfo* record, u32 size) {
    if (!record || (size != 0 && size < kRecordSize)) return DAL_NO_ENTRY;
    DalStockInfo info;
    MemCopy(&info, record, sizeof info);
    FormItem* stock = GetStockList().FindByName(OString::FromField(info.name));
    if (!stock) return FALSE;

    FormData& data = stock->GetData();
    data.width = static_cast<i32>(info.width);
    data.length = static_cast<i32>(info.length);
    data.leftMargin = static_cast<i32>(info.leftMargin);
    data.rightMargin = static_cast<i32>(info.rightMargin);
    CommitStocks(*this);
    return TRUE;
}

bool Driver::AddStock(const wchar_t* name) {
    // A stock without a name would be gone when the list is next loaded.
    if (!name || !*name) return false;
    auto stock = std::make_unique<FormItem>();
    stock->SetName(name);
    const i32 margin = model->GetSideMargin().GetMicrometres();
    stock->SetData({.width = model->GetDefaultPaperWidth().GetMicrometres(),
                    .length = model->GetDefaultStockLength().GetMicrometres(),
                    .leftMargin = margin,
                    .rightMargin = margin});
    GetStockList().Append(std::move(stock));
    CommitStocks(*this);
    return true;
}

bool Driver::RemoveStock(i32 index) { return DeleteStock(*this, FindStockAt(GetStockList(), index)); }

bool Driver::RemoveStockByName(const wchar_t* name) { return DeleteStock(*this, FindStockNamed(GetStockList(), name)); }

u32 Driver::QueryActionFlags(i32 actionId) {
    if (actionId < 1 || actionId > kLastAutomationAction) return 0;
    const u32 flags = GetActionFlags(static_cast<Action>(actionId));
    if ((flags & kActionRestricted) && IsAccessRestricted()) return 0;
    return flags & (kActionAvailable | kActionOpensWindow);
}

bool Driver::RunAction(HWND owner, i32 actionId) {
    if (!(QueryActionFlags(actionId) & kActionAvailable)) return false;
    ExecuteAction({.window = owner}, static_cast<Action>(actionId));
    return true;
}
