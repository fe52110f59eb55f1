/*
 * Checks the access level derived from a token's groups and the names reported for the current
 * user. LevelWithout makes a copy of the process token in which chosen groups are disabled, so one
 * account can play administrator, user and guest. The tests depend on the account's groups, as the
 * comments say.
 */
#include "core/settings/user_identity.h"

#include "support/test_support.h"

namespace {

// The level of this process's token once the given groups count only for denying access.
AccessLevel LevelWithout(std::initializer_list<u32> rids) {
    std::vector<UniqueSid> sids;
    std::vector<SID_AND_ATTRIBUTES> disabled;
    // The entries hold bare pointers to SIDs owned by the other vector, which therefore has to
    // live until the restricted token is made.
    for (const u32 rid : rids) disabled.push_back({sids.emplace_back(MakeBuiltinAliasSid(rid)).Get(), 0});
    UniqueHandle token;
    UniqueHandle restricted;
    EXPECT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, token.Put()));
    EXPECT_TRUE(CreateRestrictedToken(token.Get(), 0, static_cast<DWORD>(disabled.size()), disabled.data(), 0, nullptr,
                                      0, nullptr, restricted.Put()));
    return TokenGroupList(restricted.Get()).GetAccessLevel();
}

// Wine's user is in Administrators and Users.
TEST(UserIdentity, OnlyEnabledGroupsGiveALevel) {
    EXPECT_EQ(LevelWithout({}), kAccessAdministrator);
    // Without Administrators the membership in Users still counts; without both, guest remains.
    EXPECT_EQ(LevelWithout({DOMAIN_ALIAS_RID_ADMINS}), kAccessUser);
    EXPECT_EQ(LevelWithout({DOMAIN_ALIAS_RID_ADMINS, DOMAIN_ALIAS_RID_USERS}), kAccessGuest);
    EXPECT_EQ(TokenGroupList(nullptr).GetAccessLevel(), kAccessGuest);
}

TEST(UserIdentity, NamesTheUserAndTheGroups) {
    const UserIdentity user;
    EXPECT_FALSE(user.GetUserName().IsEmpty());
    EXPECT_EQ(user.GetDomainName(), user.GetComputerName());
    EXPECT_EQ(user.GetGroups().GetAt(0), user.GetComputerName() + "\\Administrators");
    EXPECT_EQ(user.GetAccessLevel(), kAccessAdministrator);
}

TEST(UserIdentity, OnWindows9xEveryoneIsAUser) {
    // Has to come before the identity, which is to be read under this platform.
    const ScopedPlatform platform("system");
    const UserIdentity user;
    EXPECT_EQ(user.GetDomainName(), "");
    EXPECT_EQ(user.GetGroups(), StringArray{user.GetComputerName() + "\\Users"});
    EXPECT_EQ(user.GetAccessLevel(), kAccessUser);
}

}  // namespace
