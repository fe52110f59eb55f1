#pragma once

#include <filesystem>

#include "support/staged_library.h"

// A copy of the staged files in a directory of the given name, and the library loaded from there. The name chooses
// the platform: "3" is Windows 2000 and later, "2" is NT 4, and "system" is Windows 9x.
class DriverDirectory : NonCopyable {
public:
    explicit DriverDirectory(const OString& name = "3") : path(parent.PathOf(name)), library(CopyStage(path)) {}

    const OString& GetPath() const { return path; }
    HMODULE GetModule() const { return library.Get(); }
    template <typename Result = void, typename... Arguments>
    Result Call(const char* name, Arguments... arguments) const {
        return library.Call<Result>(name, arguments...);
    }

private:
    // Gives the path of the library.
    static OString CopyStage(const OString& directory) {
        std::error_code error;
        std::filesystem::copy(GetStageDirectory().GetWide(), directory.GetWide(), error);
        EXPECT_FALSE(error) << error.message();
        return directory + '\\' + GetStagedLibraryPath().GetPathFileName();
    }

    TempDirectory parent;
    OString path;
    StagedLibrary library;
};
