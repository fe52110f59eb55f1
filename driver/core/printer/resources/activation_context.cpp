#include "core/printer/resources/activation_context.h"

#include "core/library/memory.h"
#include "core/library/platform.h"

namespace {

// Windows before XP lacks these functions.
template <typename Function>
Function* GetKernelFunction(const char* name) {
    return GetFunction<Function>(GetModuleHandleW(L"kernel32.dll"), name);
}

}  // namespace

ActivationContext::ActivationContext() {
    const auto create = GetKernelFunction<decltype(CreateActCtxW)>("CreateActCtxW");
    if (!create) return;
    const OString manifest = GetSystemFilePath(kManifestFile);
    const ACTCTXW request{.cbSize = sizeof request, .lpSource = manifest.GetWide()};
    if (const HANDLE created = create(&request); created != INVALID_HANDLE_VALUE) context = created;
}

ActivationContext::~ActivationContext() {
    if (context) GetKernelFunction<decltype(ReleaseActCtx)>("ReleaseActCtx")(context);
}

HPROPSHEETPAGE ActivationContext::CreatePropertySheetPage(const PROPSHEETPAGEW& record) const {
    if (!context) return CreatePropertySheetPageW(&record);

    constexpr DWORD kSizeWithContext = offsetof(PROPSHEETPAGEW, hActCtx) + sizeof(HANDLE);
    PROPSHEETPAGEW copy{};
    MemCopy(&copy, &record, std::min(record.dwSize, kSizeWithContext));
    copy.dwSize = kSizeWithContext;
    copy.dwFlags |= PSP_USEFUSIONCONTEXT;
    copy.hActCtx = context;
    return CreatePropertySheetPageW(&copy);
}
