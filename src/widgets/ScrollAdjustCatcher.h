#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <optional>

class QWheelEvent;
class QWidget;
class Scheduler;

// Lets the scroll wheel or the trackpad move a number while the pointer rests on a control (a
// slider): vertical scrolling over it changes the value, reported like a slider drag, true at
// the first change and false 0.18 s after the last. Clicks are left to the control.
class ScrollAdjustCatcher : public QObject
{
    Q_OBJECT

public:
    struct Binding
    {
        std::function<double()> read;
        std::function<void(double)> write;
    };

    // Trackpad scrolling of this many points covers the whole range.
    static constexpr double pointsPerRange = 220;
    // A notch without a step moves this share of the range, but never less than the minimum.
    static constexpr double notchShare = 0.04;
    static constexpr double minimumNotch = 0.0001;
    static constexpr double editingEndSeconds = 0.18;

    ScrollAdjustCatcher(QWidget &control, Scheduler &scheduler);
    ~ScrollAdjustCatcher() override;

    void setValue(Binding binding) { m_value = std::move(binding); }
    void setRange(double lower, double upper);
    void setStep(std::optional<double> step) { m_step = step; }
    void setOnEditingChanged(std::function<void(bool)> changed);

    // Whether the event was consumed.
    bool handleScroll(const QWheelEvent &event);
    // Ends an adjustment under way at once.
    void teardown();
    bool isEditing() const { return m_isEditing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleEditingEnd();
    void setEditing(bool editing);

    QPointer<QWidget> m_control;
    Scheduler &m_scheduler;
    std::optional<Binding> m_value;
    double m_lower = 0;
    double m_upper = 1;
    std::optional<double> m_step;
    std::function<void(bool)> m_onEditingChanged = [](bool) {};
    bool m_isEditing = false;
    ScheduledWork m_endWork;
};
