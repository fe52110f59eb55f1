#include "core/ui/controls/length_edit.h"

#include "core/ui/framework/control_host.h"

namespace {

const char* GetUnit(MeasurementSystem system) {
    switch (system) {
        case MeasurementSystem::kMillimetres: return "mm";
        case MeasurementSystem::kCentimetres: return "cm";
        default: return "in";
    }
}

// A typed unit counts by its first letter.
const char* ChooseUnit(const OString& typed, MeasurementSystem system) {
    for (const char* unit : {"in", "mm", "cm"}) {
        if (typed.StartsWithNoCase(OString(unit[0]))) return unit;
    }
    return GetUnit(system);
}

}  // namespace

void ULengthEdit::SetValue(Length length) {
    value = length;
    Redisplay();
}

i32 ULengthEdit::GetValue() const {
    const Length current = ParseText();
    return (updating || current == shown ? value : current).GetMicrometres();
}

void ULengthEdit::Redisplay() {
    if (!IsAttached()) return;
    const ScopedValue writing(updating, true);
    SetText(value.Format(OString("0.2 ") + GetUnit(GetOwner()->GetMeasurementSystem())));
    shown = ParseText();
}

Length ULengthEdit::ParseText() const {
    if (!IsAttached()) return {};
    OString text = GetText();
    text.Replace(GetOwner()->GetDecimalSeparator(), ".");
    OString number;
    OString unit;
    SplitNumberAndUnit(text, number, unit);
    return Length::FromText(number + ' ' + ChooseUnit(unit, GetOwner()->GetMeasurementSystem()));
}
