#pragma once
// The status-bar prompt and the tooltip of a command: its string, "prompt\ntooltip".
#include <QString>

namespace korvel {

inline constexpr int kMaxTooltipLength = 158;

// The text before the first line feed; the whole text when there is none.
QString CommandPrompt(int commandId);
// The text after the first line feed, cut to kMaxTooltipLength; empty when there is none.
QString CommandTooltip(int commandId);

}  // namespace korvel
