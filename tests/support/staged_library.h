#pragma once

#include "support/test_support.h"

// The built DLL, called as a host calls it: `library.Call<u32>("X16_CRC32", data, size, 0u)`.
class StagedLibrary {
public:
    explicit StagedLibrary(const OString& path = GetStagedLibraryPath()) : module(LoadLibraryW(path.GetWide())) {
        EXPECT_TRUE(module) << path;
    }

    HMODULE Get() const { return module.Get(); }

    // The arguments must have the sizes that the export expects.
    template <typename Result = void, typename... Arguments>
    Result Call(const char* name, Arguments... arguments) const {
        auto* function = GetFunction<Result WINAPI(Arguments...)>(module.Get(), name);
        EXPECT_TRUE(function) << name << " is not exported";
        return function ? function(arguments...) : Result();
    }

private:
    UniqueModule module;
};
