#include "core/library/platform.h"
#include "core/printer/copyright.h"
#include "core/printer/driver_parts.h"

bool Driver::LoadVersionInfo() const {
    if (!parts->version) parts->version.emplace(GetModulePath());
    return parts->version->IsLoaded();
}

OString Driver::GetVersionText(const OString& key) const {
    return LoadVersionInfo() ? parts->version->GetString(key) : OString();
}

OString Driver::GetProductVersion() const { return GetVersionText("ProductVersion"); }

OString Driver::GetProductTag() const { return GetVersionText("Product Tag"); }

OString Driver::GetBuildDate() const { return GetVersionText("Build Date"); }

OString Driver::GetScmBranch() const { return GetVersionText("SCM Branch"); }

OString Driver::GetScmRevision() const { return GetVersionText("SCM Revision"); }

OString Driver::GetCopyright() const {
    return FormatCopyright(GetVersionText("LegalCopyright"), GetUiResources().GetCodePage());
}

int Driver::GetCopyrightFirstYear() const { return ParseCopyrightYears(GetCopyright()).first; }

int Driver::GetCopyrightLastYear() const { return ParseCopyrightYears(GetCopyright()).last; }
