#include "core/ui/controls/combo_box.h"

UComboBox::UComboBox()
    : UStringList({.getCount = CB_GETCOUNT,
                   .resetContent = CB_RESETCONTENT,
                   .deleteString = CB_DELETESTRING,
                   .addString = CB_ADDSTRING,
                   .insertString = CB_INSERTSTRING,
                   .getTextLength = CB_GETLBTEXTLEN,
                   .getText = CB_GETLBTEXT,
                   .findStringExact = CB_FINDSTRINGEXACT,
                   .getItemData = CB_GETITEMDATA,
                   .setItemData = CB_SETITEMDATA,
                   .getCurSel = CB_GETCURSEL,
                   .setCurSel = CB_SETCURSEL}) {}
