// Radio buttons handled as one choice.
#pragma once

#include <initializer_list>

#include "core/library/array.h"
#include "core/ui/controls/button.h"

// The choice is the index of a button, in the order in which they were added. The group has no window itself.
class UButtonGroup : public UControl {
public:
    // Adds the buttons with these ids.
    void Attach(UControlHost* host, std::initializer_list<int> ids = {});
    // Gives the index of the new member.
    int Add(int id);
    // Destroys the buttons, windows included.
    virtual void RemoveAll() { members.DeleteAll(); }

    void Show(bool show) override;
    void Enable(bool enable) override;
    void EnableButton(int index, bool enable);
    // -1 when none is checked.
    int GetChecked() const;
    // An index that names no member unchecks all.
    void SetChecked(int index);

private:
    OwningArray<UButton> members;
};

// The choice is a value that each button stands for: `group.Attach(this, {{IDC_TEXT, View::kText}, ...});`
template <typename Value>
class UValueButtonGroupOf : public UButtonGroup {
public:
    struct Member {
        int id;
        Value value;
    };

    void Attach(UControlHost* host, std::initializer_list<Member> buttons = {}) {
        UButtonGroup::Attach(host);
        for (const Member& button : buttons) Add(button.id, button.value);
    }
    int Add(int id, Value value) {
        values.Add(value);
        return UButtonGroup::Add(id);
    }
    void RemoveAll() override {
        UButtonGroup::RemoveAll();
        values.RemoveAll();
    }

    // 0 when none is checked.
    Value GetCheckedValue() const { return values.GetAt(GetChecked()); }
    // A value that no member has changes nothing.
    void SetCheckedValue(Value value) {
        if (const int index = values.Find(value); index >= 0) SetChecked(index);
    }
    void EnableValue(Value value, bool enable) { EnableButton(values.Find(value), enable); }

private:
    Array<Value> values;
};

using UValueButtonGroup = UValueButtonGroupOf<u32>;
using UValueButtonGroup16 = UValueButtonGroupOf<u16>;
