// Texts, menus and dialog templates, looked up in a row of resource libraries.
#pragma once

#include <vector>

#include "core/library/handles.h"
#include "core/library/memory.h"
#include "core/library/string_map.h"

// Empty when absent. `type` and `name` are texts or MAKEINTRESOURCEW numbers.
Bytes GetModuleResource(HMODULE module, const wchar_t* type, const wchar_t* name);

class ResourceProvider : NonCopyable {
public:
    virtual ~ResourceProvider() = default;
    virtual Bytes GetResourceData(const wchar_t* type, const wchar_t* name) = 0;
};

// A resource library in a temporary file, which is opened on first use and deleted with this object.
class ResourceModule final : public ResourceProvider {
public:
    explicit ResourceModule(const OString& temporaryFile) : path(temporaryFile) {}
    ~ResourceModule() override;
    Bytes GetResourceData(const wchar_t* type, const wchar_t* name) override;

private:
    OString path;
    UniqueModule module;
};

// The first library that has a resource answers. What it gives stays valid as long as the chain.
class ResourceChain : NonCopyable {
public:
    virtual ~ResourceChain() = default;

    void AddModule(std::unique_ptr<ResourceProvider> module) { modules.push_back(std::move(module)); }

    Bytes FindResourceData(const wchar_t* type, const wchar_t* name);
    // Empty when no library has the text.
    OString LoadString(u32 id);
    UniqueMenu LoadMenu(const OString& name);
    // Prepared for the running version of Windows. Null when absent.
    const DLGTEMPLATE* GetDialogTemplate(const OString& name, u32* size = nullptr);

protected:
    // Runs at the start of every lookup.
    virtual void Load() {}

private:
    std::vector<std::unique_ptr<ResourceProvider>> modules;
    StringMap<ByteBuffer> templates;
};
