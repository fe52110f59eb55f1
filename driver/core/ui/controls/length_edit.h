#pragma once

#include "core/library/length.h"
#include "core/ui/controls/edit.h"

// An edit that shows a length in the owner's measurement system and reads one in any unit.
class ULengthEdit : public UEdit {
public:
    void SetValue(Length length);
    // In micrometres. As long as the text means what it meant when it was shown, this is the exact value that was
    // set, not its rounded text.
    i32 GetValue() const;
    // Shows the value again, as after a change of the measurement system.
    void Redisplay();
    Length ParseText() const;

private:
    Length value;
    Length shown;
    bool updating = false;
};
