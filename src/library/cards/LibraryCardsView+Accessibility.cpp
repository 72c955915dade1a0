#include "library/cards/LibraryCardsView+Private.h"
#include "library/notecard/LibraryNoteCard.h"
#include "model/library/LibrarySelection.h"
#include "widgets/accessibility/NamedActionsAccessible.h"

#include <QtCore/QPointer>

namespace {

LibraryCardsView *cardsViewOwning(QWidget *card)
{
    for (QWidget *widget = card->parentWidget(); widget; widget = widget->parentWidget())
        if (auto *view = qobject_cast<LibraryCardsView *>(widget))
            return view;
    return nullptr;
}

} // namespace

QAccessibleInterface *LibraryCardsView::cardAccessible(const QString &, QObject *object)
{
    auto *card = qobject_cast<LibraryNoteCard *>(object);
    LibraryCardsView *view = card ? cardsViewOwning(card) : nullptr;
    if (!view)
        return nullptr;
    return new NamedActionsAccessible(
        card, [card = QPointer<LibraryNoteCard>(card), view = QPointer<LibraryCardsView>(view)] {
            NamedActionsAccessible::Description description;
            if (!card || !view)
                return description;
            Private &d = *view->d;
            const QUuid id = card->noteID();
            const qsizetype index = d.indexByID.value(id, -1);
            if (index < 0)
                return description;
            const LibraryItem &item = d.inputs.items[index];
            description.label = item.accessibilitySummary();
            description.isSelected = d.selection.contains(id);
            description.primaryActionName = tr("Open");
            description.primaryAction = [view, id] {
                if (view)
                    view->d->accessibilityOpen(id);
            };
            // Always offered; they do nothing where the cards cannot be reordered.
            description.actions.append({QUuid::createUuid(), tr("Move Up"), [view, id] {
                                            if (view)
                                                view->d->accessibilityMove(id, -1);
                                        }});
            description.actions.append({QUuid::createUuid(), tr("Move Down"), [view, id] {
                                            if (view)
                                                view->d->accessibilityMove(id, +1);
                                        }});
            if (d.actions.noteActions)
                description.actions.append(d.actions.noteActions(item));
            return description;
        });
}
