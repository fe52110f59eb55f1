// The font switches that this library both edits and reads. Each is one byte and on by default; "::" in a key is one
// colon in the value's name.
#pragma once

constexpr const char* kDownloadedFontsEnabledKey = "Settings:Fonts/Downloaded:: Enabled";
constexpr const char* kAllowMagnificationsKey = "Settings:Fonts/Downloaded:: Allow Magnifications";
constexpr const char* kAlwaysUseClosestKey = "Settings:Fonts/Downloaded:: Always Use Closest";
