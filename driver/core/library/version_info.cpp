/*
 * Names the running Windows and reads and compares the versions of files and components. The
 * Windows names come from GetVersionExW, with the registry filling in where the system does not
 * give the extended structure. File versions go through VersionBlock, which loads the version
 * resource once and answers lookups from it. Component queries first turn the component into a
 * file or the Internet Explorer registry value, and then use the same part-by-part comparison.
 * RichEdit is the special case, as its release names differ from the version of its file.
 */
#include "core/library/version_info.h"

#include "core/library/handles.h"

namespace {

constexpr char kRichEdit[] = "RichEdit";
constexpr char kHtmlHelp[] = "HTML Help";
constexpr char kRichEditFile[] = "riched20.dll";

// Pairs a RichEdit release with the lowest product version of the file that counts as that
// release.
struct RichEditRelease {
    const char* name;
    const char* fileVersion;
};
// The newest must stay first, because GetComponentVersionText takes the first entry that the file
// reaches.
constexpr RichEditRelease kRichEditReleases[] = {{"3.0", "5.30"}, {"2.0", "5.0"}};
// The answer when the file is missing or older than the entries above.
constexpr char kFirstRichEdit[] = "1.0";

// Opens for reading values only. A key that is missing or denied gives an empty handle.
UniqueKey OpenMachineKey(const wchar_t* path) {
    HKEY key = nullptr;
    return UniqueKey(RegOpenKeyExW(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS ? key
                                                                                                        : nullptr);
}

// The settings store lies above this layer, so the two short system values are read directly.
OString ReadMachineText(const wchar_t* path, const wchar_t* name) {
    // A value that does not fit makes the query fail, and the result is then empty, not cut short.
    wchar_t text[128] = {};
    // Counted in bytes, so 256 for the 128 characters.
    DWORD size = sizeof text;
    const UniqueKey key = OpenMachineKey(path);
    const bool read =
        key && RegQueryValueExW(key.Get(), name, nullptr, nullptr, AsMutableBytes(text).data(), &size) == ERROR_SUCCESS;
    return read ? OString::FromField(text) : OString();
}

WindowsNames GetWindows9xNames(const OSVERSIONINFOEXW& info) {
    if (info.dwMajorVersion != 4) return {};
    // On these systems the text is a space followed by the release letter, as in " A", so the
    // letter is at index 1.
    const wchar_t release = info.szCSDVersion[1];
    switch (info.dwMinorVersion) {
        case 0: return {"Windows 95", {}, release == L'B' || release == L'C' ? "OSR2" : ""};
        case 10: return {"Windows 98", {}, release == L'A' ? "Second Edition" : ""};
        case 90: return {"Windows Me"};
        default: return {};
    }
}

OString GetNtName(const OSVERSIONINFOEXW& info) {
    // Indexed by the minor version, so 5.1 gives "Windows XP". Others fall through to the numbers:
    // 4.0 gives "Windows NT 4.0".
    constexpr const char* kVersion5Names[] = {"Windows 2000", "Windows XP", "Windows Server 2003"};
    if (info.dwMajorVersion == 5 && info.dwMinorVersion < std::size(kVersion5Names)) {
        return kVersion5Names[info.dwMinorVersion];
    }
    return "Windows NT " + OString::FromUnsigned(info.dwMajorVersion) + '.' +
           OString::FromUnsigned(info.dwMinorVersion);
}

// Reads wProductType and wSuiteMask, which hold data only when the extended structure was filled.
// ReadNtEdition takes its place otherwise.
const char* GetNtEdition(const OSVERSIONINFOEXW& info) {
    if (info.wProductType == VER_NT_WORKSTATION) {
        if (info.dwMajorVersion == 4) return "Workstation";
        return info.wSuiteMask & VER_SUITE_PERSONAL ? "Home Edition" : "Professional";
    }
    if (info.wProductType != VER_NT_DOMAIN_CONTROLLER && info.wProductType != VER_NT_SERVER) return "";

    // The wider edition is tested first below, so a system with both bits set gets the Datacenter
    // name.
    const bool datacenter = info.wSuiteMask & VER_SUITE_DATACENTER;
    const bool enterprise = info.wSuiteMask & VER_SUITE_ENTERPRISE;
    if (info.dwMajorVersion == 5 && info.dwMinorVersion == 2) {
        if (datacenter) return "Datacenter Edition";
        if (enterprise) return "Enterprise Edition";
        return info.wSuiteMask == VER_SUITE_BLADE ? "Web Edition" : "Standard Edition";
    }
    if (info.dwMajorVersion == 5 && info.dwMinorVersion == 0) {
        if (datacenter) return "Datacenter Server";
        return enterprise ? "Advanced Server" : "Server";
    }
    return enterprise ? "Server (Enterprise Edition)" : "Server";
}

// Finds the edition by the product type in the registry, for systems that know only the short
// version structure. An unknown or unreadable type gives an empty text.
const char* ReadNtEdition() {
    const OString type = ReadMachineText(L"SYSTEM\\CurrentControlSet\\Control\\ProductOptions", L"ProductType");
    if (type.EqualsNoCase("WINNT")) return "Workstation";
    if (type.EqualsNoCase("SERVERNT")) return "Server";
    return type.EqualsNoCase("LANMANNT") ? "Server (Enterprise Edition)" : "";
}

OString GetNtServicePackText(const OSVERSIONINFOEXW& info) {
    OString pack = OString::FromField(info.szCSDVersion);
    // Service Pack 6a describes itself as "Service Pack 6", and the key of this hotfix tells the
    // two apart.
    if (info.dwMajorVersion == 4 && pack.EqualsNoCase("Service Pack 6") &&
        OpenMachineKey(L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Hotfix\\Q246009")) {
        pack = "Service Pack 6a";
    }
    return pack + " (Build " + OString::FromInt(LOWORD(info.dwBuildNumber)) + ')';
}

// Compares only as many parts as `wanted` has, and the first difference decides. Installed
// 5.30.23.1200 equals "5.30", is newer than "5.0" and older than "5.31". No installed numbers at
// all counts as older.
int CompareVersionNumbers(const DWordArray& installed, const OString& wanted) {
    if (installed.IsEmpty()) return -1;
    const StringArray numbers = SplitString(wanted, ".");
    for (int i = 0; i < numbers.GetSize(); ++i) {
        // Taken in 64 bits, since 4 - 5 in unsigned 32 bits would wrap to a large positive number.
        const i64 difference = i64{installed.GetAt(i)} - numbers[i].ToInt();
        if (difference) return difference > 0 ? 1 : -1;
    }
    return 0;
}

OString GetComponentFile(const OString& component) {
    return component.EqualsNoCase("WinSock") ? "ws2_32.dll" : component;
}

}  // namespace

WindowsVersion GetWindowsVersion() {
    WindowsVersion version = {};
    const auto ask = [&](DWORD size) {
        version.info.dwOSVersionInfoSize = size;
        return GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version.info));
    };
    // The long structure is tried first. A system that knows only the short one rejects the size,
    // and the second call then asks with the size it accepts.
    version.extended = ask(sizeof(OSVERSIONINFOEXW));
    if (!version.extended) ask(sizeof(OSVERSIONINFOW));
    return version;
}

WindowsNames GetWindowsVersionNames(const WindowsVersion& version) {
    const OSVERSIONINFOEXW& info = version.info;
    if (info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) return GetWindows9xNames(info);
    if (info.dwPlatformId != VER_PLATFORM_WIN32_NT) return {};
    // The registry is read only when the extended fields are missing.
    return {GetNtName(info), version.extended ? GetNtEdition(info) : ReadNtEdition(), GetNtServicePackText(info)};
}

u32 GetServicePackNumber(const WindowsVersion& version) {
    // Without the extended fields the number is the last character of the text, so "Service Pack
    // 6" gives 6.
    return version.extended ? version.info.wServicePackMajor
                            : OString::FromField(version.info.szCSDVersion).Right(1).ToInt();
}

VersionBlock::VersionBlock(const OString& file) {
    DWORD ignored = 0;
    block.SetSize(GetFileVersionInfoSizeW(file.GetWide(), &ignored));
    // The size is 0 for a file without a version resource. A failed read clears the block too, so
    // an empty block is the one sign of failure the other methods test.
    if (!block.empty() && !GetFileVersionInfoW(file.GetWide(), 0, block.size(), block.data())) block.Clear();
}

// The pointer leads into `block` and is valid only as long as this object. A failed lookup gives
// null and length 0.
std::pair<const void*, UINT> VersionBlock::Query(const OString& path) const {
    void* value = nullptr;
    UINT length = 0;
    if (block.empty() || !VerQueryValueW(block.data(), path.GetWide(), &value, &length)) return {};
    return {value, length};
}

const VS_FIXEDFILEINFO* VersionBlock::GetFixedInfo() const {
    // The path of a single backslash names the fixed part. The size test also covers a failed
    // lookup, whose length is 0.
    const auto [value, size] = Query("\\");
    return size >= sizeof(VS_FIXEDFILEINFO) ? static_cast<const VS_FIXEDFILEINFO*>(value) : nullptr;
}

OString VersionBlock::GetStringPrefix() const {
    const auto [value, size] = Query("\\VarFileInfo\\Translation");
    if (size < 2 * sizeof(u16)) return {};
    const auto* languageAndCodePage = static_cast<const u16*>(value);
    // The resource stores the language before the code page, and the path wants the language in
    // the high half: 0x0409 and 0x04B0 combine to 0x040904B0.
    return "\\StringFileInfo\\" + OString::FromHex(MAKELONG(languageAndCodePage[1], languageAndCodePage[0])) + '\\';
}

OString VersionBlock::GetString(const OString& name) const {
    const OString prefix = GetStringPrefix();
    if (prefix.IsEmpty()) return {};
    const auto [text, length] = Query(prefix + name);
    return {static_cast<const wchar_t*>(text), static_cast<int>(length)};
}

bool ReadVersionStrings(const OString& path, VersionStrings& strings) {
    const VersionBlock block(path);
    if (!block.HasStrings()) return false;
    // Assigned only after the check for a translation. A single text that is missing comes out
    // empty without making the call fail.
    strings = {block.GetString("ProductVersion"), block.GetString("CompanyName"), block.GetString("FileDescription"),
               block.GetString("LegalCopyright")};
    return true;
}

OString GetFileProductVersion(const OString& file, DWordArray* parts) {
    const VersionBlock block(file);
    const VS_FIXEDFILEINFO* info = block.GetFixedInfo();
    if (!info) return {};

    // Each half of the two numbers is one part, so 0x0005001E in the first gives 5 and 30.
    const DWordArray numbers = {HIWORD(info->dwProductVersionMS), LOWORD(info->dwProductVersionMS),
                                HIWORD(info->dwProductVersionLS), LOWORD(info->dwProductVersionLS)};
    if (parts) parts->Append(numbers);

    const int shown = numbers[3] ? 4 : numbers[2] ? 3 : 2;
    StringArray texts;
    for (int i = 0; i < shown; ++i) texts.Add(OString::FromUnsigned(numbers[i]));
    return texts.Join(".");
}

OString GetInternetExplorerVersion(DWordArray* parts) {
    const OString version = ReadMachineText(L"Software\\Microsoft\\Internet Explorer", L"Version");
    if (parts) {
        for (const OString& number : SplitString(version, ".")) parts->Add(number.ToInt());
    }
    return version;
}

int CompareFileProductVersion(const OString& wanted, const OString& file) {
    DWordArray installed;
    GetFileProductVersion(file, &installed);
    // An empty wanted text asks only whether the file has a version: 1 if so, otherwise -1 from
    // the empty list.
    return wanted.IsEmpty() && !installed.IsEmpty() ? 1 : CompareVersionNumbers(installed, wanted);
}

int CompareInternetExplorerVersion(const OString& wanted) {
    DWordArray installed;
    GetInternetExplorerVersion(&installed);
    return CompareVersionNumbers(installed, wanted);
}

OString GetComponentVersionText(const OString& component) {
    // HTML Help has no version of its own here and is judged by that of Internet Explorer.
    if (component.EqualsNoCase(kHtmlHelp)) return GetInternetExplorerVersion();
    if (!component.EqualsNoCase(kRichEdit)) return GetFileProductVersion(GetComponentFile(component));
    for (const RichEditRelease& release : kRichEditReleases) {
        // A file of version 5.0 fails against "5.30" and then equals "5.0", which makes it release
        // "2.0".
        if (CompareFileProductVersion(release.fileVersion, kRichEditFile) >= 0) return release.name;
    }
    return kFirstRichEdit;
}

int CompareComponentVersion(const OString& component, const OString& wanted) {
    if (component.EqualsNoCase(kHtmlHelp)) return CompareInternetExplorerVersion(wanted);
    if (!component.EqualsNoCase(kRichEdit)) return CompareFileProductVersion(wanted, GetComponentFile(component));
    // The first release is taken to be present everywhere, so no file is consulted.
    if (wanted == kFirstRichEdit) return 1;

    // A known release name is replaced by its file version, "3.0" by "5.30". Other texts are
    // compared with the file as they are.
    OString fileVersion = wanted;
    for (const RichEditRelease& release : kRichEditReleases) {
        if (wanted == release.name) fileVersion = release.fileVersion;
    }
    return CompareFileProductVersion(fileVersion, kRichEditFile) >= 0 ? 1 : 0;
}

bool IsComponentVersionAtLeast(const OString& component, const OString& minimum) {
    return CompareComponentVersion(component, minimum) >= 0;
}
