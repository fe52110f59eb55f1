/*
 * Builds descriptions of option controls through chained calls, which return the control they have
 * just changed. Adding a list, a check box or a length ties it to a word by a store action, and a
 * list receives only the choices whose option bit the model has. The order within a chain matters:
 * KeepListed stores at once, so a Show or OnChoice that it has to respect must come before it.
 */
#include "core/fontui/data_fonts/option_form.h"

int OptionControl::GetShownIndex() const {
    return entries.FindIf([&](const OptionEntry& entry) { return entry.value == shown; });
}

OptionControl& OptionControl::Label(int label) {
    labelId = label;
    return *this;
}

OptionControl& OptionControl::EnableIf(bool condition) {
    enabled = enabled && condition;
    return *this;
}

OptionControl& OptionControl::Show(std::optional<u32> value) {
    shown = value;
    return *this;
}

OptionControl& OptionControl::OnChoice(Store action) {
    store = std::move(action);
    return *this;
}

OptionControl& OptionControl::KeepListed(std::optional<u16> preferred) {
    if (GetShownIndex() >= 0) return *this;
    // With entries 3, 4 and 5 and a shown 9, a preferred 4 is stored, while a preferred 7 is not
    // listed either and gives way to 3.
    shown = preferred;
    const u16 value = entries.GetAt(std::max(GetShownIndex(), 0)).value;
    store(value);
    return Show(value);
}

template <typename Word>
OptionControl& OptionForm::Add(OptionControl::Kind kind, int id, Word& word) {
    // The store action holds a reference to the word, which therefore has to outlive the control.
    return controls[controls.Add({kind, id, word, [&word](u16 value) { word = value; }})];
}

OptionControl& OptionForm::AddList(int id, u16& word, std::span<const OptionChoice> choices) {
    OptionControl& list = Add(OptionControl::Kind::kList, id, word);
    for (const OptionChoice& choice : choices) {
        if (choice.needs && !HasOption(choice.needs)) continue;
        // The int counter lets a run that ends at 65535 finish, where a u16 would wrap round. The
        // step must not be zero, or the loop would never end.
        for (int value = choice.first; value <= choice.last; value += choice.step) {
            const OString number = choice.numbered ? OString::FromInt(value) : OString();
            list.entries.Add({static_cast<u16>(value), choice.textId, number + choice.text});
        }
    }
    return list;
}

OptionControl& OptionForm::AddCheck(int id, u16& word) { return Add(OptionControl::Kind::kCheck, id, word); }

OptionControl& OptionForm::AddLength(int id, u32& dots) { return Add(OptionControl::Kind::kLength, id, dots); }

OptionControl& OptionForm::AddFixed(OptionControl::Kind kind, int id) {
    return controls[controls.Add({.kind = kind, .id = id, .enabled = false})];
}

const OptionControl* OptionForm::Find(int id) const {
    const int index = controls.FindIf([&](const OptionControl& control) { return control.id == id; });
    return index < 0 ? nullptr : &controls[index];
}
