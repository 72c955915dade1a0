#pragma once

#include <QtCore/QString>
#include <optional>

// The hidden party mode as the preferences window sees it: while it runs, a hue phase that
// moves, from which each tab and each swatch takes a colour of its own (PartyModeController).
class PartyModeSource
{
public:
    virtual ~PartyModeSource() = default;

    virtual std::optional<double> phase() const = 0;

    // Hue (index / 6 + phase), saturation 0.65, brightness 0.88; none while it does not run.
    std::optional<QString> tabHex(int index) const;
    // Hue (index x 0.125 + phase), saturation 0.7, brightness 0.92.
    std::optional<QString> swatchHex(int index) const;
};
