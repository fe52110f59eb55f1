#include "core/ui/pages/log_paths.h"

#include "core/library/handles.h"

namespace {

constexpr int kRootLength = 3;  // "C:\"
constexpr char kRecordedExtension[] = ".prn";

}  // namespace

OString GetDefaultLogDirectory(const OString& printerName) {
    OString name = printerName.Mid(printerName.ReverseFind('\\') + 1);
    for (const char forbidden : std::string_view("/*?\"|:")) name.Replace(OString(forbidden), "-");
    name.Replace("<", "(");
    name.Replace(">", ")");
    return "C:\\Log Files\\" + name;
}

OString TrimDirectory(OString typed) {
    typed.TrimWhitespace();
    return typed.GetLength() > kRootLength ? typed.TrimRight("\\") : typed;
}

OString RemoveStrayColons(const OString& path) {
    OString rest = path.Mid(kRootLength);
    rest.Remove(':');
    return path.Left(kRootLength) + rest;
}

std::optional<RecordedJobs> RecordedJobs::Find(const OString& directory) {
    // Its files would be looked for in the root of whichever drive is current.
    if (directory.IsEmpty()) return std::nullopt;

    RecordedJobs jobs{directory, {}};
    const OString pattern = jobs.GetPath("*") + kRecordedExtension;
    WIN32_FIND_DATAW entry;
    const UniqueFind search(FindFirstFileW(pattern.GetWide(), &entry));
    if (!search) return GetLastError() == ERROR_FILE_NOT_FOUND ? std::optional(jobs) : std::nullopt;
    do {
        // The pattern also fits the short names of files with longer extensions.
        const OString name = entry.cFileName;
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name.EndsWithNoCase(kRecordedExtension)) {
            jobs.names.Add(name);
        }
    } while (FindNextFileW(search.Get(), &entry));
    return jobs;
}
