#pragma once

#include "core/ui/framework/ui_text.h"

// The text of an information pane: lines of a label, a tab and a value.
class InfoLines {
public:
    explicit InfoLines(const UControlHost& owner) : texts(owner) {}

    void Add(const UText& label, const UText& value) {
        text += label.Resolve(texts) + '\t' + value.Resolve(texts) + "\r\n";
    }
    // For a label whose text has no colon.
    void AddWithColon(u32 labelId, const UText& value) { Add(UText(labelId).Resolve(texts) + ':', value); }
    void AddUnlessEmpty(u32 labelId, const OString& value) {
        if (!value.IsEmpty()) Add(labelId, value);
    }

    OString GetText() const { return OString(text).TrimRight(" \t\r\n"); }

private:
    const UControlHost& texts;
    OString text;
};
