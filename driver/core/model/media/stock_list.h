// The stocks of a printer, which Windows sees as its paper forms.
#pragma once

#include "core/library/file.h"
#include "core/model/media/form_item.h"

class PrinterModel;

// The printer's user form, the stocks that all printers share, and those of the model's family.
class StockList : public NamedItemList<FormItem> {
public:
    StockList() = default;
    explicit StockList(const PrinterModel* printerModel) { Reset(printerModel); }

    // Binds the model, which must outlive the list, and leaves only the default user form.
    void Reset(const PrinterModel* printerModel);
    void Load(const PrinterModel* printerModel);
    // Takes the user form anew from the printer's options, where it is stored, and leaves the stocks as they are.
    void ReloadUserForm();
    // True when there was a change and it is now stored.
    bool Save(const PrinterModel* printerModel);

    // Puts the user forms first and the stocks in name order, and hands out the paper ids anew. Of two items of one
    // name it deletes one, which can be the one that was just added: find that again by its name.
    void Normalize();

    // These give only items that have a paper id, or null.
    FormItem* GetNextListed(const FormItem* item) const;
    FormItem* FindByName(const OString& name) const;
    FormItem* FindByPaperId(u16 paperId) const;
    FormItem* FindForDevMode(const DEVMODEW* devMode) const;
    // Like FindForDevMode, but a user form takes the DEVMODE's custom size, within the model's limits.
    FormItem* ResolveDevModeForm(const DEVMODEW* devMode);

    // Each gives the number of stocks written or read. Reading adds to the list.
    int WriteText(OutputStream& out) const;
    int ReadText(OFile& file, const PrinterModel* printerModel);
    int ReadLegacyFile(OFile& file);

private:
    void AppendDefaultUserForm();
    void AppendStoredUserForm();
    bool FitsModel(const FormItem& item) const;

    const PrinterModel* model = nullptr;
};
