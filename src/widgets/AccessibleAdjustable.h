#pragma once

#include <QtCore/QStringList>

// A widget that assistive tools adjust step by step: one element whose value runs 0...1, with
// increment and decrement actions and any further named actions of its own. Its accessible
// interface comes from WidgetAccessibility.
class AccessibleAdjustable
{
public:
    virtual ~AccessibleAdjustable() = default;

    virtual double adjustableValue() const = 0;
    // A change made by the user: the widget reports it as if dragged.
    virtual void setAdjustableValue(double value) = 0;
    virtual QString adjustableValueText() const = 0;
    virtual QStringList extraActionNames() const { return {}; }
    virtual void performExtraAction(const QString &name) { Q_UNUSED(name) }
};
