// The one way into the Windows headers. Windows functions are called by their full names (LoadStringW).
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>
#include <winspool.h>
// clang-format on

#include <cstddef>
#include <cstdint>

// These are method names of ours.
#undef AddForm
#undef CreateFont
#undef CreatePropertySheetPage
#undef DeviceCapabilities
#undef GetClassName
#undef GetForm
#undef GetUserName
#undef LoadBitmap
#undef LoadIcon
#undef LoadMenu
#undef LoadString
#undef MessageBox
#undef SetForm
#undef StartDoc

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;
