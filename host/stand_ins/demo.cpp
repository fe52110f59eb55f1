#include "host/stand_ins/demo.h"

namespace {

// Sizes are in blocks of 4 KB.
struct DemoMemory {
    // "KM20:S15", with either part optional, behind one control code.
    void TakeCommand(const OString& command) {
        if (!command.Mid(1).StartsWith("K")) return;
        for (const OString& part : SplitString(command.Mid(2), ":")) {
            if (part.StartsWith("M")) moduleBlocks = part.Mid(1).ToInt();
            if (part.StartsWith("S")) scalingBlocks = part.Mid(1).ToInt();
        }
    }

    OString Describe() const {
        return "INTERNAL MEMORY\rINSTALLED:0512\rMODULE:C:" + OString::FromInt(moduleBlocks, 4) +
               "\rSCALABLE:" + OString::FromInt(scalingBlocks, 4) + "\rLABEL SIZE:0410:2400:0203\r";
    }

    int moduleBlocks = 128;
    int scalingBlocks = 25;
};

}  // namespace

void UseDemoPrinter(StandIns& standIns) {
    const auto memory = std::make_shared<DemoMemory>();
    standIns.rendering.onJobEnded = [memory, passOn = standIns.rendering.onJobEnded](const RecordedJob& job) {
        memory->TakeCommand(job.data.c_str());
        passOn(job);
    };
    standIns.monitor.printer = [memory](const std::string& command) -> std::string {
        // The control code in front depends on the printer's set.
        const OString text = OString(command.c_str()).Mid(1).TrimWhitespace();
        if (text == "KQ") return memory->Describe().GetNarrow();
        if (text == "v") return "VER: Tarnwick 2.04\r";
        return text == "A" ? "NNNNNNNN\r" : "";
    };
}

void UseDemo(StandIns& standIns) {
    UseDemoCache(standIns.rendering);
    UseDemoFonts(standIns.rendering);
    UseDemoPrinter(standIns);
    constexpr int kTestMilliseconds = 40;
    standIns.rendering.SetResult(EscapeCode::kPerformanceTest, kTestMilliseconds);
}
