#pragma once

class UPage;

// The hidden sheet of switches and timing tests for the driver's developers.
void RunDevelopmentOptions(const UPage& parent);
