// The syntax of settings keys: a root and a colon, nodes separated by "/", then the value name. Inside a name "%",
// "/" and ":" are written "%25", "%2F" and "%3A". See docs/registry.md.
#pragma once

#include <span>

#include "core/library/ostring.h"

// For putting any name into a key. A backslash still separates nodes afterwards.
OString EscapeKeyName(const OString& name);
OString UnescapeKeyName(const OString& name);
// Turns the short escapes of hand-written keys ("%%", "//", "::") into the regular ones, and backslashes into "/".
OString ApplyInputEscapes(const OString& key);
// The key of something inside a node. `escapedName` may be empty.
OString JoinKey(const OString& nodePath, const OString& escapedName);
// Two hex digits of either case; 0 when they are not there.
u8 HexPairToByte(const char* twoDigits);

// Replaces a root ("DATA:", case ignored), or every occurrence of a placeholder ("[PRINTER]").
void ReplaceKeyRoot(OString& key, const OString& alias, const OString& replacement);

struct KeyAlias {
    const wchar_t* root;
    const wchar_t* expansion;
};
// Applies each alias once, so an expansion may use those further down the table.
void ReplaceKeyRoots(OString& key, std::span<const KeyAlias> aliases);

// Between "2:SOFTWARE/a%2Fb" and "HKEY_LOCAL_MACHINE\SOFTWARE\a/b".
OString KeyToRegistryPath(const OString& nodePath);
OString RegistryPathToKey(const OString& registryPath);

struct RegistryLocation {
    HKEY root = nullptr;  // Null when the node path does not begin with "0:" to "3:".
    OString path;
};
RegistryLocation LocateNode(const OString& nodePath);
