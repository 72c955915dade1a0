#pragma once

#include <QtCore/QStringView>
#include <QtCore/QtGlobal>
#include <optional>

// The number that identifies a display while it is connected and again when it comes back:
// a fixed hash of the name the system gives the display (its output, "DP-1", "HDMI-A-2" …),
// so it outlives a reordering of the screens and a restart. A display without a name has no
// number. Two names sharing a number is left to the callers, which keep the first display.
namespace DisplayNumber {

std::optional<quint32> forName(QStringView name);

} // namespace DisplayNumber
