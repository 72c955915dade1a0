#pragma once

#include "model/fan/FanMotion.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

// The scroll position of the selected card's full body: its offset (0 at the top, at most
// `maxScroll`), a rubber-band stretch at both ends, and scroll input buffered until the body
// has been measured. The fan owns one for as long as its view lives and lends it to the card
// and its scrolling body. Only `offset` and `overscroll` publish their changes, and only when a
// value moves by more than 0.001. Main thread only.
class FanCardScrollModel : public QObject
{
    Q_OBJECT

public:
    // How a published change is to be shown.
    using Motion = FanMotion;
    struct PendingStep
    {
        double delta = 0;
        bool userPhase = false;
        bool animate = false;
    };
    // Below this magnitude the displayed stretch tends to as the input beyond an end grows.
    static constexpr double maximumStretch = 40;

    explicit FanCardScrollModel(QObject *parent = nullptr);

    double offset() const { return m_offset; }
    double overscroll() const { return m_overscroll; }
    double rawOverscroll() const { return m_rawOverscroll; }
    double maxScroll() const { return m_maxScroll; }
    bool followsBottom() const { return m_followsBottom; }
    bool hasMeasured() const { return m_hasMeasured; }
    bool hasPendingStep() const { return m_hasPendingStep; }

    // Each publishes only a change of more than 0.001.
    void setOffset(double offset);
    void setOverscroll(double overscroll);
    void setRawOverscroll(double raw) { m_rawOverscroll = raw; }
    // A body shorter than its view does not scroll.
    void setMaxScroll(double maxScroll) { m_maxScroll = maxScroll > 0 ? maxScroll : 0; }
    void setFollowsBottom(bool follows) { m_followsBottom = follows; }
    void setHasMeasured(bool measured) { m_hasMeasured = measured; }

    // Everything back to its start; the body shown changed. Announced with `wasReset`.
    void reset();
    // Input that came before the first measurement; a delta of 0.001 or less is dropped.
    void queueStep(bool userPhase, bool animate, double delta);
    std::optional<PendingStep> takePendingStep();
    // A positive delta scrolls towards the top. User-phase input beyond an end stretches the
    // band once measured; momentum and wheel input stop at the end.
    void applyScrollStep(bool userPhase, double delta);
    // The stretch shown for input `raw` beyond an end: 40 × (1 − 1 / (raw / 130 + 1)).
    static double stretch(double raw);

    // Runs `change`; what it publishes is to be shown moving with `motion`, or at once under
    // Reduce Motion (the layer that draws the body checks it).
    void withMotion(const Motion &motion, const std::function<void()> &change);
    // While a change is being published: how it is to be shown; none means at once.
    const std::optional<Motion> &publishingMotion() const { return m_motion; }

Q_SIGNALS:
    void offsetChanged(double offset);
    void overscrollChanged(double overscroll);
    // After a reset, so that a body still shown can tell the model its range again.
    void wasReset();

private:
    double m_offset = 0;
    double m_overscroll = 0;
    double m_rawOverscroll = 0;
    double m_maxScroll = 0;
    bool m_followsBottom = false;
    bool m_hasMeasured = false;
    double m_pendingDelta = 0;
    bool m_pendingUserPhase = false;
    bool m_pendingShouldAnimate = false;
    bool m_hasPendingStep = false;
    std::optional<Motion> m_motion;
};
