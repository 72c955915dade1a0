#pragma once

#include <optional>

// Recognises two quick taps of one modifier key from its presses and releases, stamped in
// seconds by the events themselves. No timer: a stale first tap just fails the gap test at the
// next press.
class ModifierDoubleTap
{
public:
    static constexpr double maximumTapSeconds = 0.16;
    static constexpr double maximumGapSeconds = 0.25;

    void press(double at);
    // True when this release completes a double tap; the state is then idle again.
    bool release(double at);
    void reset();
    // A first tap is done and the gap for the second runs.
    bool awaitsSecondTap() const { return m_firstReleaseAt && !m_pressStartedAt; }
    bool isIdle() const { return !m_pressStartedAt && !m_firstReleaseAt; }

private:
    std::optional<double> m_pressStartedAt;
    std::optional<double> m_firstReleaseAt;
};
