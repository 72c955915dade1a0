#pragma once

#include "editor/inline/InlineItemAccessible.h"

struct InlineRating;

// A star rating for assistive technology: "Rating, 3.5 of 5 stars", its value in half stars,
// one action per half-star value, "Clear Rating" and "Settings" (its menu). Every change is
// one undo step of the rating controller.
class RatingAccessible final : public InlineItemAccessible, public QAccessibleValueInterface
{
public:
    RatingAccessible(MirvoTextView &view, const QUuid &id);

    // The label of a rating; a rating that is gone reads as the default one.
    static QString describe(const InlineRating &rating);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.5; }

protected:
    QString label() const override;
    QString valueText() const override;
    QList<Action> actions() const override;

private:
    InlineRating record() const;
};
