#pragma once

#include "model/objects/FloatingFocusTimer.h"
#include "objects/cards/PlainCardView.h"

// A focus timer card as it stands until the full card comes: its title or phase and its
// clock, with "Delete Timer" in its menu. It keeps the chrome target its hosting hands over
// on selection changes; the fading itself comes with the full card.
class FloatingFocusTimerView final : public PlainCardView
{
    Q_OBJECT

public:
    // The body at scale 1.
    static constexpr double baseBodyWidth = 203.49;
    static constexpr double baseBodyHeight = 223.839;

    FloatingFocusTimerView(const FloatingFocusTimer &timer, Delegate delegate,
                           std::function<void(FloatingFocusTimerView &)> remove);

    QUuid focusTimerID() const { return objectID(); }
    const FloatingFocusTimer &focusTimer() const { return m_timer; }
    // Only a changed record redraws.
    void setRecord(const FloatingFocusTimer &timer);

    // How much of the card's chrome shows, 0 ... 1.
    double surfacePresence() const { return m_surfacePresence; }
    void animateSurfacePresence(double target);
    bool isHovering() const { return underMouse(); }

    // "Focus", "Short Break", "Long Break", "Timer" or "Stopwatch".
    static QString phaseLabel(const FloatingFocusTimer &timer);

protected:
    QString cardTitle() const override;
    QString cardValue() const override;
    std::optional<QColor> ownColor() const override;
    QList<AccessibleAction> menuActions() const override;

private:
    FloatingFocusTimer m_timer;
    std::function<void(FloatingFocusTimerView &)> m_remove;
    double m_surfacePresence = 1;
};
