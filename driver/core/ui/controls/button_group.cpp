#include "core/ui/controls/button_group.h"

void UButtonGroup::Attach(UControlHost* host, std::initializer_list<int> ids) {
    UControl::Attach(host, 0);
    for (const int id : ids) Add(id);
}

int UButtonGroup::Add(int id) {
    auto button = std::make_unique<UButton>();
    button->Attach(GetOwner(), id);
    return members.Add(std::move(button));
}

void UButtonGroup::Show(bool show) {
    for (const auto& member : members) member->Show(show);
}

void UButtonGroup::Enable(bool enable) {
    for (const auto& member : members) member->Enable(enable);
}

void UButtonGroup::EnableButton(int index, bool enable) {
    if (members.IsValidIndex(index)) members[index]->Enable(enable);
}

int UButtonGroup::GetChecked() const {
    return members.FindIf([](const auto& member) { return member->IsChecked(); });
}

void UButtonGroup::SetChecked(int index) {
    for (int i = 0; i < members.GetSize(); ++i) members[i]->SetCheck(i == index ? BST_CHECKED : BST_UNCHECKED);
}
