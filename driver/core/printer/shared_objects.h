// Records that a page lends to the pages and dialogs that it opens.
//
//     constexpr SharedName<FormItem> kEditedStock{"Stock"};             // In a header that both sides include.
//     const SharedObjectLoan loan = driver.Lend(kEditedStock, stock);   // The lender, around the dialog.
//     FormItem* stock = driver.FindSharedObject(kEditedStock);          // The borrower.
#pragma once

#include <utility>

#include "core/library/string_map.h"

// Ties a name to the type of the record that is lent under it.
template <typename T>
struct SharedName {
    const char* text;
};

// The map never owns a record.
using SharedObjectMap = StringMap<void*>;

// Holds an entry of the map. When it ends, the name stands for what it stood for before, normally nothing. A page
// that lends for its whole life keeps a std::optional of it.
class [[nodiscard]] SharedObjectLoan {
public:
    SharedObjectLoan(SharedObjectMap& objects, const char* objectName, void* object);
    SharedObjectLoan(SharedObjectLoan&& other) noexcept
        : map(std::exchange(other.map, nullptr)), name(other.name), previous(other.previous) {}
    ~SharedObjectLoan();

private:
    SharedObjectMap* map;
    const char* name;
    void* previous = nullptr;
};
