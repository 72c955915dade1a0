/*
 * Presents one tally to assistive technology by holding its id and asking the view's tally
 * controller for the count when needed. Label, value text and current value all come from count(),
 * so they agree. Changes go back through the view's inline items, whether as a set value or as an
 * action.
 */
#include "editor/inline/TallyAccessible.h"

#include "editor/inline/InlineItems.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/inline/TallyController.h"
#include "model/inline/InlineTally.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

TallyAccessible::TallyAccessible(MirvoTextView &view, const QUuid &id)
    : InlineItemAccessible(view, Key{AttachmentKind::Tally, id})
{}

QString TallyAccessible::describe(qint64 count)
{
    return QCoreApplication::translate("TallyAccessible", "Tally, count %1")
        .arg(QLocale().toString(count));
}

qint64 TallyAccessible::count() const
{
    // A view that has gone away reads as 0, as does an id the controller does not know.
    return view() ? view()->inlineItems().tallyController().count(key().id) : 0;
}

QString TallyAccessible::label() const
{
    return describe(count());
}

QString TallyAccessible::valueText() const
{
    return QLocale().toString(count());
}

void *TallyAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the base is needed because the result is a void pointer: with two base classes,
    // the value interface lies at its own address inside the object.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return InlineItemAccessible::interface_cast(type);
}

QVariant TallyAccessible::currentValue() const
{
    return count();
}

void TallyAccessible::setCurrentValue(const QVariant &value)
{
    if (view())
        view()->inlineItems().tallyController().setCount(key().id, value.toLongLong());
}

QVariant TallyAccessible::maximumValue() const
{
    return InlineTally::highestCount;
}

QList<InlineItemAccessible::Action> TallyAccessible::actions() const
{
    // The id is captured by value, so the actions do not refer to this object when they run.
    const QUuid id = key().id;
    // Increase and Decrease keep the names assistive technology knows.
    return {
        {increaseAction(),
         [id](MirvoTextView &view) {
             view.inlineItems().tallyController().step(id, 1);
         }},
        {decreaseAction(),
         [id](MirvoTextView &view) {
             view.inlineItems().tallyController().step(id, -1);
         }},
        {QCoreApplication::translate("TallyAccessible", "Edit"),
         [id](MirvoTextView &view) {
             view.inlineItems().editTallyCount(id);
         }},
        {QCoreApplication::translate("TallyAccessible", "Remove Tally"),
         [id](MirvoTextView &view) {
             view.inlineItems().tallyController().deleteTally(id);
         }},
    };
}
