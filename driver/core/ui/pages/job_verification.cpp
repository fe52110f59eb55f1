#include "core/ui/pages/job_verification.h"

#include "core/library/checksum.h"
#include "core/ui/pages/status_sheet_page.h"
#include "resources/job_verification_ids.h"

namespace {

class JobVerificationPage : public StatusSheetPage {
    // Verifying every page verifies the job too, whatever is stored for that.
    void UpdateControls(bool) override {
        const bool monitoring = options->GetMonitorStatus();
        const bool pages = options->GetVerifyPageComplete();
        EnableControl(IDC_VERIFY_JOBS, monitoring && !pages);
        SetControlCheck(IDC_VERIFY_JOBS, pages || options->GetVerifyJobComplete());
        EnableControl(IDC_VERIFY_PAGES, monitoring);
        SetControlCheck(IDC_VERIFY_PAGES, pages);
    }

    bool OnCommand(const Command& command) override {
        if (!command.IsClick()) return kNotHandled;
        switch (command.id) {
            case IDC_VERIFY_JOBS: options->SetVerifyJobComplete(IsControlChecked(command.id)); break;
            case IDC_VERIFY_PAGES: options->SetVerifyPageComplete(IsControlChecked(command.id)); break;
            default: return kNotHandled;
        }
        return kHandled;
    }

    u32 GetChecksum() override {
        const bool values[] = {options->GetVerifyJobComplete(), options->GetVerifyPageComplete()};
        return CRC32(AsBytes(values));
    }

    const char* GetHelpTopic() const override { return "/base/StatusMonitoring_JobVerification.html"; }
};

}  // namespace

PageDefinition GetJobVerificationPage() { return {"*:STATUS/JOB_VERIFICATION", DialogProc<JobVerificationPage>}; }
