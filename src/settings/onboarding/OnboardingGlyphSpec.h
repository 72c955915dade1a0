#pragma once

#include <QtCore/QString>
#include <optional>

// One small animated glyph: the image at rest and the numbered frames (or the rocking alarm
// bell) it plays while its card is hovered.
struct OnboardingGlyphSpec
{
    enum class Motion { Frames, AlarmRing };

    QString resting;
    QString framePrefix;
    int frameCount = 0;
    double interval = 0;
    bool loops = false;
    // The first frame that stays up for `tailInterval` instead of `interval`.
    std::optional<int> slowTailFrom;
    double tailInterval = 0;
    // Cross-fade from the resting image into the first frame.
    bool fadeInStart = false;
    Motion motion = Motion::Frames;

    bool operator==(const OnboardingGlyphSpec &) const = default;
};
