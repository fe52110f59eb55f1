// Which Windows this is, and the versions of files and system components. Every call asks Windows again.
#pragma once

#include "core/library/array.h"

constexpr DWORD kWindows2000MajorVersion = 5;

struct WindowsVersion {
    OSVERSIONINFOEXW info;  // All zeros when Windows does not answer.
    bool extended;          // Whether the fields behind szCSDVersion are filled.
};
WindowsVersion GetWindowsVersion();

// Each is empty where it does not apply.
struct WindowsNames {
    OString name;
    OString edition;
    OString extra;  // The service pack or release.
};
WindowsNames GetWindowsVersionNames(const WindowsVersion& version = GetWindowsVersion());
u32 GetServicePackNumber(const WindowsVersion& version = GetWindowsVersion());

// A file's version resource.
class VersionBlock {
public:
    explicit VersionBlock(const OString& file);

    // False when the file has no version resource, or it could not be read.
    bool IsLoaded() const { return !block.empty(); }

    // Null when the file has no block, or the block no fixed part.
    const VS_FIXEDFILEINFO* GetFixedInfo() const;
    bool HasStrings() const { return !GetStringPrefix().IsEmpty(); }
    // A text of the first translation, such as "CompanyName"; empty when missing.
    OString GetString(const OString& name) const;

private:
    OString GetStringPrefix() const;
    // The value and its length: bytes for binary values, characters for texts.
    std::pair<const void*, UINT> Query(const OString& path) const;

    ByteBuffer block;
};

struct VersionStrings {
    OString productVersion;
    OString companyName;
    OString fileDescription;
    OString legalCopyright;
};
// False, with `strings` unchanged, when the file has no version block or no translation.
[[nodiscard]] bool ReadVersionStrings(const OString& path, VersionStrings& strings);

// Dotted texts, empty when there is no version. The numbers are appended to `parts` when it is given.
OString GetFileProductVersion(const OString& file, DWordArray* parts = nullptr);
OString GetInternetExplorerVersion(DWordArray* parts = nullptr);

// 1 when the installed version is newer than the wanted one, 0 when equal, -1 when older or missing.
int CompareFileProductVersion(const OString& wanted, const OString& file);
int CompareInternetExplorerVersion(const OString& wanted);

// A component is "RichEdit", "HTML Help", "WinSock" or the file name of a library.
OString GetComponentVersionText(const OString& component);
int CompareComponentVersion(const OString& component, const OString& wanted);
// The minimum "0.0" asks whether it is installed at all. RichEdit always counts as installed.
bool IsComponentVersionAtLeast(const OString& component, const OString& minimum);
