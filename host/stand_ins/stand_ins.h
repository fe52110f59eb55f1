// Both stand-ins, joined as the spooler joins the real ones: the monitor sees the jobs.
#pragma once

#include "host/stand_ins/monitor_stand_in.h"
#include "host/stand_ins/rendering_stand_in.h"

struct StandIns {
    // For another module than this program, also call monitor.InstallIn with its directory.
    explicit StandIns(HMODULE module = GetModuleHandleW(nullptr)) : rendering(module) {
        rendering.onJobEnded = [this](const RecordedJob& job) { monitor.ReceiveJob(job.data); };
    }

    MonitorStandIn monitor;
    RenderingStandIn rendering;
};
