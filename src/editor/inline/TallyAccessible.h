#pragma once

#include "editor/inline/InlineItemAccessible.h"

// A tally for assistive technology: "Tally, count 7", its count as the value, and the actions
// Increase, Decrease, Edit (the count editor) and "Remove Tally". Every change is one undo
// step of the tally controller.
class TallyAccessible final : public InlineItemAccessible, public QAccessibleValueInterface
{
public:
    TallyAccessible(MirvoTextView &view, const QUuid &id);

    // The label for a count.
    static QString describe(qint64 count);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return qint64(0); }
    QVariant minimumStepSize() const override { return qint64(1); }

protected:
    QString label() const override;
    QString valueText() const override;
    QList<Action> actions() const override;

private:
    qint64 count() const;
};
