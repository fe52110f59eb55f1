#include "core/ui/pages/network_error.h"

#include "core/ui/controls/picture.h"
#include "core/ui/framework/page.h"
#include "core/ui/framework/window_helpers.h"
#include "resources/network_error_ids.h"

static_assert(IDC_NETWORK_ERROR_GIVE_UP == kNetworkErrorGiveUp);

namespace {

constexpr int kLongestCaption = 511;

class NetworkErrorPage : public UPage {
    void OnInitDialog() override {
        icon.Attach(this, IDC_NETWORK_ERROR_ICON);
        icon.SetSystemIcon(IDI_WARNING);

        OString caption;
        FormatString(caption, ReadWindowText(window).GetWide(), driver->GetPrinterName().GetWide());
        SetWindowTextW(window, caption.Left(kLongestCaption).GetWide());
    }

    bool OnCommand(const Command& command) override {
        const bool isChoice = command.id == IDC_NETWORK_ERROR_GIVE_UP || command.id == IDC_NETWORK_ERROR_RETRY;
        if (!isChoice || !command.IsClick()) return kNotHandled;
        EndDialog(command.id);
        return kHandled;
    }

    const char* GetHelpTopic() const override { return "/base/NetworkSettings.html"; }

    UPicture icon;
};

}  // namespace

PageDefinition GetClientNetworkErrorDialog() { return {"*:^NETWORK_ERROR/UI_CLIENT", DialogProc<NetworkErrorPage>}; }

PageDefinition GetServerNetworkErrorDialog() { return {"*:^NETWORK_ERROR/UI_SERVER", DialogProc<NetworkErrorPage>}; }
