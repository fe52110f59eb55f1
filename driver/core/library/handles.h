// Owners for Windows handles, and a guard for one-off clean-ups.
#pragma once

#include <utility>

#include "core/library/win32.h"

// Owns a handle that `Close` releases. Null and INVALID_HANDLE_VALUE both mean "none".
template <typename Handle, auto Close>
class UniqueResource {
public:
    UniqueResource() = default;
    explicit UniqueResource(Handle owned) : handle(owned) {}
    UniqueResource(UniqueResource&& other) noexcept : handle(other.Release()) {}
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~UniqueResource() { Reset(); }

    explicit operator bool() const { return handle && static_cast<const void*>(handle) != INVALID_HANDLE_VALUE; }
    Handle Get() const { return handle; }
    Handle Release() { return std::exchange(handle, nullptr); }

    // Keeps the thread's last error, which callers of the exports read after our clean-up has run.
    void Reset(Handle owned = nullptr) {
        if (*this) {
            const DWORD error = GetLastError();
            Close(handle);
            SetLastError(error);
        }
        handle = owned;
    }

    // For calls that return the handle through a pointer.
    Handle* Put() {
        Reset();
        return &handle;
    }

private:
    Handle handle = nullptr;
};

using UniqueHandle = UniqueResource<HANDLE, CloseHandle>;
using UniqueFind = UniqueResource<HANDLE, FindClose>;
using UniquePrinter = UniqueResource<HANDLE, ClosePrinter>;
using UniqueKey = UniqueResource<HKEY, RegCloseKey>;
using UniqueModule = UniqueResource<HMODULE, FreeLibrary>;
using UniqueSid = UniqueResource<PSID, FreeSid>;
using UniqueDC = UniqueResource<HDC, DeleteDC>;
using UniqueBitmap = UniqueResource<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueResource<HBRUSH, DeleteObject>;
using UniqueFont = UniqueResource<HFONT, DeleteObject>;
using UniquePalette = UniqueResource<HPALETTE, DeleteObject>;
using UniquePen = UniqueResource<HPEN, DeleteObject>;
using UniqueIcon = UniqueResource<HICON, DestroyIcon>;
using UniqueMenu = UniqueResource<HMENU, DestroyMenu>;
using UniqueImageList = UniqueResource<HIMAGELIST, ImageList_Destroy>;

class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

// Runs an action when the scope ends: `ScopeExit restore([&] { ... });`
template <typename Action>
class [[nodiscard]] ScopeExit : NonCopyable {
public:
    explicit ScopeExit(Action onExit) : action(std::move(onExit)) {}
    ~ScopeExit() { action(); }

private:
    Action action;
};

// Gives a variable another value until the scope ends.
template <typename T>
class [[nodiscard]] ScopedValue : NonCopyable {
public:
    ScopedValue(T& variable, T value) : target(variable), previous(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { target = std::move(previous); }

private:
    T& target;
    T previous;
};

// Selects a GDI object into a device context until the scope ends.
class [[nodiscard]] ScopedSelect : NonCopyable {
public:
    ScopedSelect(HDC target, HGDIOBJ object) : dc(target), previous(SelectObject(target, object)) {}
    ~ScopedSelect() {
        if (previous) SelectObject(dc, previous);
    }
    explicit operator bool() const { return previous != nullptr; }

private:
    HDC dc;
    HGDIOBJ previous;
};

// The device context of a window's client area, or of the screen.
class WindowDC : NonCopyable {
public:
    explicit WindowDC(HWND owner = nullptr) : window(owner), dc(GetDC(owner)) {}
    ~WindowDC() {
        if (dc) ReleaseDC(window, dc);
    }
    HDC Get() const { return dc; }

private:
    HWND window;
    HDC dc;
};

inline UniqueDC CreateMemoryDC() { return UniqueDC(CreateCompatibleDC(nullptr)); }

// A library's function by name; null when the library or the function is missing.
template <typename Function>
Function* GetFunction(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
