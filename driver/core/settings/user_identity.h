// Who the current user is, and how much they may change.
#pragma once

#include <optional>

#include "core/library/array.h"
#include "core/library/handles.h"

// Stored, and exchanged with the monitor, as these numbers. A higher level includes the lower ones.
enum AccessLevel : i32 {
    kAccessGuest = 0,
    kAccessUser = 1,
    kAccessPowerUser = 2,
    kAccessAdministrator = 3,
};

// S-1-5-32-rid.
UniqueSid MakeBuiltinAliasSid(u32 rid);

// The groups of a security token; an unreadable token has none. (Windows has taken the name TokenGroups.)
class TokenGroupList : NonCopyable {
public:
    TokenGroupList();  // Of this process.
    explicit TokenGroupList(HANDLE token) { Read(token); }

    std::span<const SID_AND_ATTRIBUTES> GetGroups() const;
    // A group that is disabled, or counts only for denying access, is not held.
    bool HasBuiltinAlias(u32 rid) const;
    AccessLevel GetAccessLevel() const;

private:
    void Read(HANDLE token);

    ByteBuffer groups;
};

// The account behind a SID.
struct AccountSid {
    static std::optional<AccountSid> Lookup(PSID sid);

    OString name;
    OString domainName;
    SID_NAME_USE use = SidTypeUnknown;
};

class UserIdentity {
public:
    // Looks up account names, which may go over the network; GetCurrentAccessLevel does not.
    UserIdentity();
    static AccessLevel GetCurrentAccessLevel();

    const OString& GetUserName() const { return userName; }
    const OString& GetDomainName() const { return domainName; }
    const OString& GetComputerName() const { return computerName; }
    // "COMPUTER\alias" for each local group, then "DOMAIN\group" for the others.
    const StringArray& GetGroups() const { return groups; }
    AccessLevel GetAccessLevel() const { return accessLevel; }

private:
    void Load();

    OString userName;
    OString domainName;
    OString computerName;
    StringArray groups;
    AccessLevel accessLevel = kAccessGuest;
};
