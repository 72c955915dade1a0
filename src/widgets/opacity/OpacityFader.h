#pragma once

#include <QtCore/QEasingCurve>
#include <QtCore/QObject>

class QSequentialAnimationGroup;
class QVariantAnimation;

// An opacity that eases toward a target, optionally after a delay. Under Reduce Motion every
// change lands at once.
class OpacityFader : public QObject
{
    Q_OBJECT

public:
    explicit OpacityFader(double initial, QObject *parent = nullptr);

    double value() const { return m_value; }
    double target() const { return m_target; }
    bool isAnimating() const;

    void animateTo(double target, int durationMs, QEasingCurve::Type easing, int delayMs = 0);
    void jumpTo(double target);

Q_SIGNALS:
    void valueChanged();

private:
    void ensureAnimation();
    void setValue(double value);

    double m_value;
    double m_target;
    QSequentialAnimationGroup *m_group = nullptr;
    QVariantAnimation *m_animation = nullptr;
};
