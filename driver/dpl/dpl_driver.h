// The Driver of DPL printers: their pages, actions, memory modules and font names.
#pragma once

#include "core/printer/driver.h"
#include "dpl/dpl_command_stream.h"

class DplDriver : public Driver {
public:
    // Every Driver of this library is one.
    static DplDriver& From(Driver& driver) { return static_cast<DplDriver&>(driver); }

    DplCommandStream& GetCommandStream() { return commands; }
    // Makes the command stream follow the printer's settings as they are now.
    void ReloadControlCodes();

    int AddPropertyPages(u32 pageFlags) override;
    void ExecuteAction(const ActionCaller& caller, Action action) override;
    u32 GetActionFlags(Action action) override;

    CacheModuleInfo GetCacheModules() override;
    FontPolicy GetDownloadFontPolicy(FontType fontType) override;
    bool ValidateDownloadFont(FontCheckRecord& font) override;
    void SuggestDownloadFontId(FontCheckRecord& font) override;
    FontPolicy GetUserFontPolicy(FontType fontType) override;
    bool ValidateUserFont(FontCheckRecord& font) override;

    // Accepts the numbers 0 to 899, and writes them with three digits.
    [[nodiscard]] static bool NormalizeFontNumber(OString& number);

protected:
    void Initialize() override;

private:
    StorageModules GetUsableModules() const;

    DplCommandStream commands;
};
