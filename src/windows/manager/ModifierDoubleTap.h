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
    // True when a first tap waits and a press at `at` falls within the gap: the double tap is
    // then decided on that press, and the state is idle again.
    bool takeSecondPress(double at);
    bool awaitsSecondTap() const { return m_firstReleaseAt && !m_pressStartedAt; }
    void reset();
    bool isIdle() const { return !m_pressStartedAt && !m_firstReleaseAt; }

private:
    std::optional<double> m_pressStartedAt;
    std::optional<double> m_firstReleaseAt;
};
