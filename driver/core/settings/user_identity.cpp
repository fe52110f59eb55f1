#include "core/settings/user_identity.h"

#include "core/library/platform.h"
#include "core/library/spooler.h"
#include "core/settings/printer_info.h"

namespace {

constexpr DWORD kAccountNameCapacity = 1024;

struct LevelGroup {
    u32 rid;
    AccessLevel level;
};
constexpr LevelGroup kLevelGroups[] = {
    {DOMAIN_ALIAS_RID_ADMINS, kAccessAdministrator},
    {DOMAIN_ALIAS_RID_POWER_USERS, kAccessPowerUser},
    {DOMAIN_ALIAS_RID_USERS, kAccessUser},
};

OString LookupDomain(const OString& userName) {
    DWORD sidSize = 0;
    DWORD domainLength = 0;
    SID_NAME_USE use = SidTypeUnknown;
    LookupAccountNameW(nullptr, userName.GetWide(), nullptr, &sidSize, nullptr, &domainLength, &use);

    ByteBuffer sid(sidSize);
    OString domain;
    const bool found = !sid.empty() && LookupAccountNameW(nullptr, userName.GetWide(), sid.data(), &sidSize,
                                                          domain.GetWideBuffer(domainLength), &domainLength, &use);
    return found ? domain : OString();
}

}  // namespace

UniqueSid MakeBuiltinAliasSid(u32 rid) {
    SID_IDENTIFIER_AUTHORITY authority = SECURITY_NT_AUTHORITY;
    UniqueSid sid;
    AllocateAndInitializeSid(&authority, 2, SECURITY_BUILTIN_DOMAIN_RID, rid, 0, 0, 0, 0, 0, 0, sid.Put());
    return sid;
}

TokenGroupList::TokenGroupList() {
    UniqueHandle token;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put())) Read(token.Get());
}

void TokenGroupList::Read(HANDLE token) {
    // A failure leaves the buffer empty.
    (void)QueryBuffer(groups, [token](u8* buffer, DWORD size, DWORD* needed) {
        return GetTokenInformation(token, TokenGroups, buffer, size, needed);
    });
}

std::span<const SID_AND_ATTRIBUTES> TokenGroupList::GetGroups() const {
    if (groups.empty()) return {};
    const auto* list = reinterpret_cast<const TOKEN_GROUPS*>(groups.data());
    return {list->Groups, list->GroupCount};
}

bool TokenGroupList::HasBuiltinAlias(u32 rid) const {
    const UniqueSid alias = MakeBuiltinAliasSid(rid);
    return alias && std::ranges::any_of(GetGroups(), [&](const SID_AND_ATTRIBUTES& group) {
               const DWORD state = group.Attributes & (SE_GROUP_ENABLED | SE_GROUP_USE_FOR_DENY_ONLY);
               return state == SE_GROUP_ENABLED && EqualSid(group.Sid, alias.Get());
           });
}

AccessLevel TokenGroupList::GetAccessLevel() const {
    for (const LevelGroup& group : kLevelGroups) {
        if (HasBuiltinAlias(group.rid)) return group.level;
    }
    return kAccessGuest;
}

std::optional<AccountSid> AccountSid::Lookup(PSID sid) {
    AccountSid account;
    DWORD nameLength = kAccountNameCapacity;
    DWORD domainLength = kAccountNameCapacity;
    if (!LookupAccountSidW(nullptr, sid, account.name.GetWideBuffer(kAccountNameCapacity), &nameLength,
                           account.domainName.GetWideBuffer(kAccountNameCapacity), &domainLength, &account.use)) {
        return std::nullopt;
    }
    return account;
}

UserIdentity::UserIdentity() : computerName(GetLocalComputerName()), accessLevel(GetCurrentAccessLevel()) {
    DWORD capacity = MAX_PATH;
    GetUserNameW(userName.GetWideBuffer(MAX_PATH), &capacity);
    Load();
}

AccessLevel UserIdentity::GetCurrentAccessLevel() {
    return IsNtPlatform() ? TokenGroupList().GetAccessLevel() : kAccessUser;
}

void UserIdentity::Load() {
    if (!IsNtPlatform()) {
        groups.Add(computerName + "\\Users");
        return;
    }
    domainName = LookupDomain(userName);

    const TokenGroupList token;
    StringArray domainGroups;
    for (const SID_AND_ATTRIBUTES& group : token.GetGroups()) {
        const auto account = AccountSid::Lookup(group.Sid);
        if (!account || account->name.IsEmpty() || account->domainName.IsEmpty()) continue;
        if (account->use == SidTypeAlias) groups.Add(computerName + '\\' + account->name);
        if (account->use == SidTypeGroup) domainGroups.Add(account->domainName + '\\' + account->name);
    }
    groups.Append(domainGroups);
}
