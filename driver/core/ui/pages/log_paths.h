// Where the log and the recorded print jobs are kept.
#pragma once

#include <optional>

#include "core/library/array.h"

// A folder of its own for each printer.
OString GetDefaultLogDirectory(const OString& printerName);
// Without the blanks around it, and without a closing backslash unless it is a drive's root.
OString TrimDirectory(OString typed);
// Only a drive has a colon.
OString RemoveStrayColons(const OString& path);

struct RecordedJobs {
    // Nothing when the directory cannot be listed.
    static std::optional<RecordedJobs> Find(const OString& directory);

    OString GetPath(const OString& name) const { return directory + '\\' + name; }

    OString directory;
    StringArray names;
};
