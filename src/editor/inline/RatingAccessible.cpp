/*
 * Presents a rating to assistive technology as a label, a value and a list of actions. It holds
 * the rating's key and no copy of its data, so each question looks the record up again through the
 * view, and changes go to the rating controller by the same id.
 */
#include "editor/inline/RatingAccessible.h"

#include "editor/inline/InlineItems.h"
#include "editor/inline/RatingController.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/InlineRating.h"
#include "model/values/TranslationContext.h"

#include <QtCore/QLocale>

namespace {

constexpr TranslationContext ratingAccessibleText("RatingAccessible");

// 3 as "3", three and a half with the locale's decimal separator.
QString ratingAccessibleNumber(double value)
{
    return QLocale().toString(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace

RatingAccessible::RatingAccessible(MirvoTextView &view, const QUuid &id)
    : InlineItemAccessible(view, Key{AttachmentKind::Rating, id})
{}

QString RatingAccessible::describe(const InlineRating &rating)
{
    return ratingAccessibleText("Rating, %1 of %2 stars")
        .arg(ratingAccessibleNumber(rating.displayedValue()))
        .arg(rating.maximum);
}

InlineRating RatingAccessible::record() const
{
    // Both the view and the rating may be gone while this object is still held; a default record
    // then keeps the label and value readable.
    const InlineRating *found =
        view() ? view()->inlineItems().ratingController().find(key().id) : nullptr;
    return found ? *found : InlineRating::make();
}

QString RatingAccessible::label() const
{
    return describe(record());
}

QString RatingAccessible::valueText() const
{
    return ratingAccessibleNumber(record().displayedValue());
}

void *RatingAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return InlineItemAccessible::interface_cast(type);
}

QVariant RatingAccessible::currentValue() const
{
    return record().displayedValue();
}

void RatingAccessible::setCurrentValue(const QVariant &value)
{
    // Without a view the new value is dropped.
    if (view())
        view()->inlineItems().ratingController().setValue(key().id, value.toDouble());
}

QVariant RatingAccessible::maximumValue() const
{
    return double(record().maximum);
}

QList<InlineItemAccessible::Action> RatingAccessible::actions() const
{
    const QUuid id = key().id;
    // Keeps the list from falling below the smallest rating, even if the record holds less.
    const qint64 maximum = std::max<qint64>(record().maximum, InlineRating::fewestStars);
    QList<Action> list;
    // k counts half stars, so a maximum of 5 gives ten actions, from 0.5 to 5. Zero is left to the
    // clear action below.
    for (qint64 k = 1; k <= 2 * maximum; ++k) {
        const double value = double(k) * 0.5;
        list.append({ratingAccessibleText("Set rating to %1").arg(ratingAccessibleNumber(value)),
                     [id, value](MirvoTextView &view) {
                         view.inlineItems().ratingController().setValue(id, value);
                     }});
    }
    list.append({ratingAccessibleText("Clear Rating"), [id](MirvoTextView &view) {
                     view.inlineItems().ratingController().setValue(id, 0);
                 }});
    list.append({ratingAccessibleText("Settings"), [id](MirvoTextView &view) {
                     view.inlineItems().showRatingMenu(id);
                 }});
    return list;
}
