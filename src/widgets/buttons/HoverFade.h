#pragma once

#include <QtCore/QEasingCurve>
#include <QtCore/QObject>

class QWidget;
class ScheduledTween;
class Scheduler;

// How far a widget has come into its hover look: 0 with the pointer away, 1 over it, eased
// between as the pointer comes and goes (at once under Reduce Motion, or when `seconds` is 0),
// the widget repainted on every frame. It watches the widget's own enter and leave, so the
// widget overrides neither.
class HoverFade final : public QObject
{
    Q_OBJECT

public:
    // Owned by the widget.
    HoverFade(QWidget &widget, Scheduler &scheduler, double seconds, const QEasingCurve &easing);

    bool isHovered() const { return m_hovered; }
    // 0 at rest, 1 hovered, in between while it fades.
    double amount() const { return m_amount; }

Q_SIGNALS:
    void hoveredChanged(bool hovered);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHovered(bool hovered);

    QWidget &m_widget;
    double m_seconds;
    QEasingCurve m_easing;
    bool m_hovered = false;
    double m_amount = 0;
    ScheduledTween *m_tween;
};
