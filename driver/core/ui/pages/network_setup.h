// The sheet on how the driver reaches the monitor: its Connection and Advanced pages.
#pragma once

class UPage;

void RunNetworkSetup(const UPage& parent);
