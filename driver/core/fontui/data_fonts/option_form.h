// A description of the controls that edit a bar code's option words. It knows no windows.
#pragma once

#include <functional>
#include <optional>

#include "core/library/array.h"

// A row of a table of what a list may offer: one value with a text, or a run of numbers.
struct OptionChoice {
    u16 first;
    u16 last;
    u16 step;
    u32 textId;
    const char* text;  // Without a text id: the text of the one value, or what follows each number.
    bool numbered;
    u32 needs;  // The bit of the model's options without which the row is not offered; 0 for none.
};

constexpr OptionChoice Worded(u16 value, u32 textId, u32 needs = 0) {
    return {.first = value, .last = value, .step = 1, .textId = textId, .needs = needs};
}
constexpr OptionChoice Spelled(u16 value, const char* text, u32 needs = 0) {
    return {.first = value, .last = value, .step = 1, .text = text, .needs = needs};
}
constexpr OptionChoice Numbers(u16 first, u16 last, const char* unit = "", u32 needs = 0, u16 step = 1) {
    return {.first = first, .last = last, .step = step, .text = unit, .numbered = true, .needs = needs};
}

struct OptionEntry {
    u16 value;
    u32 textId;
    OString text;  // Without a text id.

    bool operator==(const OptionEntry&) const = default;
};

struct OptionControl {
    enum class Kind { kList, kCheck, kLength };
    using Store = std::function<void(u16)>;

    // -1 when no entry has the value.
    int GetShownIndex() const;

    OptionControl& Label(int label);
    // Every condition must hold.
    OptionControl& EnableIf(bool condition);
    OptionControl& DisableIfSingle() { return EnableIf(entries.GetSize() != 1); }
    // In place of the word's value, which stays. Nothing selects no entry.
    OptionControl& Show(std::optional<u32> value);
    // In place of writing the user's choice into the word.
    OptionControl& OnChoice(Store action);
    // When no entry has the shown value, stores `preferred` if it is listed, else the first entry's value, else 0.
    OptionControl& KeepListed(std::optional<u16> preferred = {});

    Kind kind;
    int id;
    std::optional<u32> shown;  // For a length, in dots.
    Store store;               // Empty for a control that only shows something.
    Array<OptionEntry> entries;
    int labelId = 0;
    bool enabled = true;
};

// The controls refer to the words that they are given. Each reference to a control holds until the next is added.
class OptionForm {
public:
    explicit OptionForm(u32 modelOptions = 0) : options(modelOptions) {}

    bool HasOption(u32 option) const { return (options & option) != 0; }

    OptionControl& AddList(int id, u16& word, std::span<const OptionChoice> choices);
    OptionControl& AddCheck(int id, u16& word);
    OptionControl& AddLength(int id, u32& dots);
    // A disabled control for something that the user cannot choose.
    OptionControl& AddFixed(OptionControl::Kind kind, int id);

    const Array<OptionControl>& GetControls() const { return controls; }
    const OptionControl* Find(int id) const;

private:
    template <typename Word>
    OptionControl& Add(OptionControl::Kind kind, int id, Word& word);

    u32 options;
    Array<OptionControl> controls;
};
