// How much of each kind of resource the process holds. GetGuiResources and GetProcessHandleCount answer 0 under Wine,
// so everything is counted by other means.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "support/test_support.h"

namespace Resource {
inline constexpr char kRuntimeBlocks[] = "blocks of the C runtime's heap";  // The library's malloc and new.
inline constexpr char kRuntimeBytes[] = "bytes of the C runtime's heap";
inline constexpr char kSystemBlocks[] = "blocks of the other heaps";  // Among them printer handles and image lists.
inline constexpr char kKernelHandles[] = "kernel handles";            // Registry keys too.
inline constexpr char kGdiObjects[] = "GDI objects";
inline constexpr char kUserObjects[] = "USER objects";  // Windows, menus, icons and hooks.
inline constexpr char kAtoms[] = "atoms";
inline constexpr char kTlsSlots[] = "TLS slots";
inline constexpr char kMappedFiles[] = "modules and mapped files";
inline constexpr char kWindowClasses[] = "window classes of the library";
inline constexpr char kDesktopProperties[] = "desktop properties";
inline constexpr char kTemporaryFiles[] = "temporary files";
}  // namespace Resource

// By the name of the resource. What has not grown is left out.
using Growth = std::map<std::string, i64>;

// What `work` leaves behind. `warmUp` runs first, and may fill caches, but may leave no window class, desktop property
// or temporary file either. `library` is the address at which the library is, or will be, loaded.
Growth MeasureGrowth(HMODULE library, const std::function<void()>& warmUp, const std::function<void()>& work);
