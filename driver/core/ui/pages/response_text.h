// A printer's response as text that can be shown.
#pragma once

#include "core/library/memory.h"
#include "core/library/ostring.h"

enum class ResponseView { kPlainText, kUtf8, kHexDump };

// A bullet stands for each byte that the view cannot show.
OString FormatResponse(Bytes response, ResponseView view);
