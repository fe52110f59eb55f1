#include "core/library/platform.h"

#include "core/library/handles.h"

namespace {

HINSTANCE moduleInstance;
bool ntPlatform;
bool version3Directory;

OString PathIn(UINT(WINAPI* getDirectory)(wchar_t*, UINT), const OString& fileName) {
    wchar_t directory[MAX_PATH + 1] = {};
    const UINT length = getDirectory(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return OString(directory).TrimRight("\\") + '\\' + fileName;
}

}  // namespace

void SetModuleInstance(HINSTANCE instance) { moduleInstance = instance; }

HINSTANCE GetModuleInstance() { return moduleInstance; }

OString GetModulePath() {
    OString path;
    GetModuleFileNameW(moduleInstance, path.GetWideBuffer(MAX_PATH), MAX_PATH);
    return path;
}

OString GetModuleDirectory() { return GetModulePath().GetPathDirectory(); }

void SelectPlatform(const OString& moduleDirectory) {
    const std::wstring_view path = moduleDirectory.GetWideView();
    ntPlatform = path.size() >= 2 && path[path.size() - 2] == L'\\';
    version3Directory = ntPlatform && path.back() >= L'3';
}

bool IsNtPlatform() { return ntPlatform; }

bool IsVersion3Directory() { return version3Directory; }

OString GetSystemFilePath(const OString& fileName) { return PathIn(GetSystemDirectoryW, fileName); }

OString GetWindowsFilePath(const OString& fileName) { return PathIn(GetWindowsDirectoryW, fileName); }

OString GetSystemErrorText(DWORD error) {
    constexpr u32 kMaxLength = 512;
    OString text;
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                   text.GetWideBuffer(kMaxLength), kMaxLength, nullptr);
    return text.TrimWhitespace().IsEmpty() ? "0x" + OString::FromHex(error) : text;
}

OString QuoteArgument(const OString& argument) {
    // Backslashes are special only in front of a quote, where each is doubled.
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument.GetWideView()) {
        if (c == L'"') quoted.append(backslashes + 1, L'\\');
        backslashes = c == L'\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    return (quoted.append(backslashes, L'\\') + L'"').c_str();
}

std::optional<UniqueHandle> StartProcess(const OString& path, const OString& arguments, const ProgramOptions& options) {
    if (path.IsEmpty()) return std::nullopt;
    std::wstring commandLine((QuoteArgument(path) + (arguments.IsEmpty() ? "" : " ") + arguments).GetWideView());

    STARTUPINFOW startup = {.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW};
    startup.wShowWindow = static_cast<WORD>(options.show);
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(path.GetWide(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        return std::nullopt;
    }
    const UniqueHandle thread(started.hThread);
    return UniqueHandle(started.hProcess);
}

bool RunCommandLine(const OString& path, const OString& arguments, const ProgramOptions& options) {
    return StartProcess(path, arguments, options).has_value();
}
