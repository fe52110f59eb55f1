// SettingsKey's export and import of registry text. The format is described in docs/registry.md.
#include "core/settings/reg_text.h"

#include "core/library/byte_reader.h"
#include "core/library/checksum.h"
#include "core/settings/registry.h"
#include "core/settings/settings_key.h"

namespace {

// A byte list goes on in a new line once its line is longer than this.
constexpr size_t kWrapAfter = 76;
// The registry's own limit.
constexpr int kMaxNodeDepth = 512;

OString Quote(const OString& text) {
    OString escaped = text.GetWide();
    escaped.Replace(L"\\", L"\\\\");
    escaped.Replace(L"\"", L"\\\"");
    return L"\"" + escaped + L'"';
}

OString Unquote(std::wstring_view quoted) {
    if (quoted.starts_with(L'"')) quoted.remove_prefix(1);
    if (quoted.ends_with(L'"')) quoted.remove_suffix(1);
    OString text(quoted.data(), static_cast<int>(quoted.size()));
    text.Replace(L"\\\"", L"\"");
    text.Replace(L"\\\\", L"\\");
    return text;
}

void AppendByteList(const OString& start, Bytes bytes, StringArray& lines) {
    constexpr wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring line(start.GetWideView());
    for (const u8 byte : bytes) {
        if (line.size() > kWrapAfter) {
            lines.Add((line + L'\\').c_str());
            line = L"  ";
        }
        line += {kDigits[byte >> 4], kDigits[byte & 15], L','};
    }
    if (!bytes.empty()) line.pop_back();
    lines.Add(line.c_str());
}

void AppendString(const OString& start, const OString& text, StringArray& lines) {
    // In quotes a line break would end the value, and what follows it would be read as lines of their own.
    if (text.FindOneOf(L"\r\n") >= 0) {
        AppendByteList(start + L"hex(1):", RegistryValue::FromString(text).data, lines);
    } else {
        lines.Add(start + Quote(text));
    }
}

void AppendValue(const OString& name, const RegistryValue& value, StringArray& lines) {
    const OString start = Quote(name) + L'=';
    switch (value.type) {
        case REG_SZ: AppendString(start, value.ToString(), lines); break;
        case REG_DWORD: {
            const u32 number = value.data.size() == sizeof(u32) ? ByteReader(value.data).Read<u32>().value_or(0) : 0;
            lines.Add(start + L"dword:" + OString::FromHex(number).MakeLower());
            break;
        }
        case REG_MULTI_SZ:
            AppendByteList(start + L"hex(7):", RegistryValue::FromStringList(value.ToStringList()).data, lines);
            break;
        case REG_BINARY: AppendByteList(start + L"hex:", value.data, lines); break;
        default: AppendByteList(start + L"hex(" + OString::FromUnsigned(value.type) + L"):", value.data, lines);
    }
}

void AppendNode(const SettingsKey& store, const OString& nodePath, StringArray& lines) {
    const UniqueKey node = store.OpenNode(nodePath, false);
    lines.Add(L"[" + KeyToRegistryPath(nodePath) + L']');
    for (const OString& name : EnumRegistryValues(node.Get())) {
        if (name == kChecksumValueName) continue;
        if (const auto value = QueryRegistryValue(node.Get(), name)) AppendValue(name, *value, lines);
    }
    lines.Add({});
    for (const OString& name : EnumRegistryKeys(node.Get())) {
        AppendNode(store, JoinKey(nodePath, EscapeKeyName(name)), lines);
    }
}

// The position of the "=" behind the quoted name that begins a value line; npos when there is none.
size_t FindNameEnd(std::wstring_view line) {
    if (!line.starts_with(L'"')) return line.npos;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        if (line[i] == L'"' && line[i + 1] == L'=') return i + 1;
        if (line[i] == L'\\') ++i;
    }
    return line.npos;
}

// Pairs that are missing at the end count as 0, so a short number fills the high bytes.
u32 ParseDword(const OString& digits) {
    u32 number = 0;
    for (int i = 0; i < 8; i += 2) number = number << 8 | HexPairToByte(digits.Mid(i, 2).GetNarrow());
    return number;
}

ByteBuffer ParseByteList(const OString& data) {
    const std::string_view text = data.GetNarrowView();
    ByteArray bytes;
    for (size_t separator = text.find(':'); separator != text.npos; separator = text.find(',', separator + 1)) {
        if (separator + 1 < text.size()) bytes.Add(HexPairToByte(&text[separator + 1]));
    }
    return ByteBuffer(Bytes(bytes));
}

std::optional<RegistryValue> ParseData(const OString& data) {
    if (data.StartsWith(L"\"")) return RegistryValue::FromString(Unquote(data.GetWideView()));
    if (const OString prefix = L"dword:"; data.StartsWithNoCase(prefix)) {
        return RegistryValue{REG_DWORD, ByteBuffer(AsBytes(ParseDword(data.Mid(prefix.GetLength()))))};
    }
    if (!data.StartsWithNoCase(L"hex")) return std::nullopt;

    RegistryValue bytes{REG_BINARY, ParseByteList(data)};
    if (data.StartsWithNoCase(L"hex(1)")) return RegistryValue::FromString(bytes.ToString());
    if (data.StartsWithNoCase(L"hex(7)")) return RegistryValue::FromStringList(bytes.ToStringList());
    return bytes;
}

// Decides which registry paths an import may touch. Paths are compared by whole names, as the registry reads them.
class Confinement {
public:
    Confinement(const SettingsKey& store, const ImportRoots& roots) {
        for (const ImportRoot& root : roots) {
            const StringArray names = SplitPath(store.GetRegistryPath(root.key));
            if (!names.IsEmpty()) areas.Add({names, root.excludedSubNodes});
        }
    }

    bool Allows(const OString& registryPath) const {
        const StringArray names = SplitPath(registryPath);
        // The registry skips empty names, which would lead past an exclusion or the shadow mode.
        if (names.GetSize() > kMaxNodeDepth || names.Contains({})) return false;
        return std::ranges::any_of(areas, [&](const Area& area) { return area.Holds(names); });
    }

private:
    struct Area {
        bool Holds(const StringArray& path) const {
            const int depth = names.GetSize();
            for (int i = 0; i < depth; ++i) {
                if (!path.GetAt(i).EqualsNoCase(names[i])) return false;
            }
            return excluded.IsEmpty() || (path.GetSize() > depth && excluded.FindNoCase(path[depth]) < 0);
        }

        StringArray names;
        StringArray excluded;
    };

    static StringArray SplitPath(const OString& registryPath) { return SplitString(registryPath, "\\"); }

    Array<Area> areas;
};

class Importer {
public:
    Importer(const SettingsKey& target, u32 importFlags, const ImportRoots& roots)
        : store(target), flags(importFlags), confinement(target, roots) {}

    void TakeLine(const OString& rawLine) {
        OString line = rawLine;
        line.TrimLeft(L" \t").TrimRight(L" \t\r\n");
        // A long name makes the export wrap before the first byte, where the line cannot end in a comma.
        const bool wrapsAfterType = line.EndsWith(L":\\");
        line.TrimRight(L" \t\r\n\\");

        if (!inSection) {
            if (line.StartsWith(L"[")) TakeHeader(line);
        } else if (line.IsEmpty()) {
            inSection = false;
        } else {
            pending += line.GetWideView();
            if (!wrapsAfterType && !line.EndsWith(L",")) WriteValue(std::exchange(pending, {}));
        }
    }

private:
    void TakeHeader(const OString& line) {
        OString path = line.Mid(1, line.GetLength() - (line.EndsWith(L"]") ? 2 : 1)).TrimRight(L"\\");
        if (path.StartsWith(L"-")) {
            DeleteNodeOrValue(path.TrimLeft(L"-"));
            return;
        }
        inSection = true;
        pending.clear();
        section = Open(path, true);
        if (section && (flags & kRegImportEmptyNodes)) DeleteRegistryContent(section.Get());
    }

    // The only way from the text to the registry. Aliases and placeholders mean nothing in these paths.
    UniqueKey Open(const OString& path, bool create) const {
        return confinement.Allows(path) ? store.OpenNode(RegistryPathToKey(path), create) : UniqueKey();
    }

    void DeleteNodeOrValue(const OString& path) const {
        if (const UniqueKey node = Open(path, false)) {
            DeleteRegistryKey(node.Get(), true);
        } else {
            DeleteRegistryValue(Open(path.GetPathDirectory(), false).Get(), path.GetPathFileName());
        }
    }

    void WriteValue(const std::wstring& line) const {
        const size_t equals = FindNameEnd(line);
        if (equals == line.npos) return;
        if (const auto value = ParseData(line.c_str() + equals + 1)) {
            SetRegistryValue(section.Get(), Unquote({line.data(), equals}), value->type, value->data);
        }
    }

    const SettingsKey& store;
    const u32 flags;
    const Confinement confinement;
    bool inSection = false;
    UniqueKey section;  // Null in a section that is skipped.
    std::wstring pending;
};

}  // namespace

bool SettingsKey::ExportRegText(const OString& nodeKey, StringArray& lines, u32 flags) const {
    const auto nodePath = ResolveNode(nodeKey);
    if (!nodePath) return false;

    StringArray text;
    if (flags & kRegExportDeleteFirst) text = {L"[-" + KeyToRegistryPath(*nodePath) + L']', OString()};
    AppendNode(*this, *nodePath, text);
    if (flags & kRegExportStoreChecksum) {
        const u32 checksum = Crc32Accumulator().AddStringArray(text);
        SetRegistryValue(OpenNode(*nodePath, true).Get(), kChecksumValueName, REG_DWORD, AsBytes(checksum));
    }
    lines.Append(text);
    return true;
}

void SettingsKey::ImportRegText(const StringArray& lines, u32 flags, const ImportRoots& roots) const {
    Importer importer(*this, flags, roots);
    for (const OString& line : lines) importer.TakeLine(line);
}
