// Fonts of kinds that are not installed here: symbol fonts, other scripts, very large files.
#pragma once

#include "support/test_support.h"

struct FontRecipe {
    DWORD codePages = FS_LATIN1;  // FS_ bits.
    // The only characters that it has.
    wchar_t first = ' ';
    wchar_t last = '~';
    u32 fileSize = 0;  // It is padded to this.
};

// An altered copy of Liberation Sans, which this process has under a new name while the object lives.
class MadeFont : NonCopyable {
public:
    explicit MadeFont(const FontRecipe& recipe);
    ~MadeFont();

    OString GetFaceName() const { return faceName; }

private:
    TempDirectory folder;
    OString faceName;
    OString path;
};
