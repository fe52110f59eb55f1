/*
 * Answers each lookup by asking the added libraries in order and taking the first non-empty
 * result. FindResourceData and LoadString call Load() first, so a derived class can add its
 * libraries as late as that; menus and dialog templates build on FindResourceData. Raw resources
 * are handed out as views into the loaded library, while prepared dialog templates are kept in a
 * cache of the chain.
 */
#include "core/printer/resources/resource_chain.h"

#include "core/library/byte_reader.h"
#include "core/library/file.h"
#include "core/printer/resources/dialog_template.h"

namespace {

constexpr u32 kTextsPerBlock = 16;

// Each text of a block is a count and that many characters.
OString ReadTextOfBlock(Bytes block, u32 index) {
    ByteReader reader(block);
    std::optional<Bytes> text;
    // Texts differ in length, so reaching one means reading past those before it. A block that
    // ends early gives an empty text.
    for (u32 i = 0; i <= index; ++i) {
        const auto length = reader.Read<u16>();
        text = length ? reader.ReadBytes(*length * sizeof(wchar_t)) : std::nullopt;
        if (!text) return {};
    }
    return ByteReader(*text).ReadWideText();
}

}  // namespace

Bytes GetModuleResource(HMODULE module, const wchar_t* type, const wchar_t* name) {
    const HRSRC resource = FindResourceW(module, name, type);
    return resource ? AsBytes(LockResource(LoadResource(module, resource)), SizeofResource(module, resource)) : Bytes();
}

ResourceModule::~ResourceModule() {
    // The file cannot be deleted while it is still loaded.
    module.Reset();
    OFile::Delete(path);
}

Bytes ResourceModule::GetResourceData(const wchar_t* type, const wchar_t* name) {
    // As data: the file lies in the temporary directory, and no code in it may run.
    if (!module) module.Reset(LoadLibraryExW(path.GetWide(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    return module ? GetModuleResource(module.Get(), type, name) : Bytes();
}

Bytes ResourceChain::FindResourceData(const wchar_t* type, const wchar_t* name) {
    Load();
    for (const auto& module : modules) {
        if (const Bytes data = module->GetResourceData(type, name); !data.empty()) return data;
    }
    return {};
}

OString ResourceChain::LoadString(u32 id) {
    Load();
    if (id > UINT16_MAX) return {};
    for (const auto& module : modules) {
        // Id 35 is in block 35 / 16 + 1 = 3, at index 35 % 16 = 3, the fourth text.
        const Bytes block = module->GetResourceData(RT_STRING, MAKEINTRESOURCEW(id / kTextsPerBlock + 1));
        // An empty text counts as absent, so the next library is asked.
        if (OString text = ReadTextOfBlock(block, id % kTextsPerBlock); !text.IsEmpty()) return text;
    }
    return {};
}

UniqueMenu ResourceChain::LoadMenu(const OString& name) {
    const Bytes menu = FindResourceData(RT_MENU, name.GetWide());
    return UniqueMenu(menu.empty() ? nullptr : LoadMenuIndirectW(menu.data()));
}

const DLGTEMPLATE* ResourceChain::GetDialogTemplate(const OString& name, u32* size) {
    const ByteBuffer* cached = templates.Lookup(name);
    if (!cached) {
        ByteBuffer prepared =
            PrepareDialogTemplate(FindResourceData(RT_DIALOG, name.GetWide()), DialogStyle::OfThisSystem());
        // A failure is not cached, so the next call tries again.
        if (prepared.empty()) return nullptr;
        cached = &templates.Set(name, std::move(prepared));
    }
    if (size) *size = cached->size();
    return reinterpret_cast<const DLGTEMPLATE*>(cached->data());
}
