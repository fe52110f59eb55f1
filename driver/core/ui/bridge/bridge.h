// The property sheets of the 16-bit driver of Windows 9x, which has this library show them. See docs/bridge.md.
#pragma once

#include "core/library/ostring.h"

// The channel is a window of this class with the channel's id as its title.
constexpr char kChannelClass[] = "X16_Channel";
// Sent first: the 16-bit side stores the channel's values.
constexpr UINT kChannelRequest = WM_USER + 1;
// Posted last, with IDOK or IDCANCEL in wParam.
constexpr UINT kChannelEnd = WM_USER + 3;

// Shows the sheet that the channel asks for. Does nothing when there is no such channel.
void ServeBridgeChannel(const OString& channelId);
