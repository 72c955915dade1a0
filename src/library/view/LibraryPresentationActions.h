#pragma once

#include "widgets/accessibility/LibraryRowAction.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <functional>

class LibraryView;
class QMenu;
struct LibraryItem;

// What the library's presentations of notes, the cards and the list, ask of their owner.
struct LibraryPresentationActions
{
    // Opens the notes (in the order shown) on the desktop; the selection is left alone.
    std::function<void(const QList<QUuid> &ids)> openItems;
    // Fills the actions menu for the notes (in the order shown).
    std::function<void(QMenu &menu, const QList<QUuid> &ids)> fillActionsMenu;
    std::function<LibraryRowActions(const LibraryItem &item)> noteActions;

    // All three answered by `view`, which outlives the presentations.
    static LibraryPresentationActions of(LibraryView &view);
};
