#include "library/window/DraggedCardOverlay.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/notecard/LibraryCardServices.h"

class DraggedCardOverlay::Private
{
public:
    QList<LibraryItem> items;
};

DraggedCardOverlay::DraggedCardOverlay(LibraryCardDragController &, LibrarySelection &,
                                       const LibraryCardServices &, QWidget *window)
    : QWidget(window), d(std::make_unique<Private>())
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

DraggedCardOverlay::~DraggedCardOverlay() = default;

void DraggedCardOverlay::setItems(const QList<LibraryItem> &items) { d->items = items; }
void DraggedCardOverlay::setBadgesOnLeft(bool) {}
void DraggedCardOverlay::setDark(bool) {}
void DraggedCardOverlay::setFillActionsMenu(std::function<void(QMenu &, const QList<QUuid> &)>) {}
