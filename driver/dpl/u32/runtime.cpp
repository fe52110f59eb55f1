// Keeps the compiler's exception machinery from starting. The library throws nothing, and on x86 each load would cost
// the host a TLS slot, two handles and some memory, which the machinery's thread support never gives back.

#include <cstdlib>
#include <new>

// Through the linker's --wrap, in place of the start-up routine that registers the unwinding tables.
extern "C" void __wrap___gcc_register_frame() {}  // NOLINT(bugprone-reserved-identifier)

// The runtime's own versions throw and catch, for which they need those tables.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
