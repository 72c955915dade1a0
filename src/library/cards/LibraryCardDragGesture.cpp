#include "library/cards/LibraryCardDragGesture.h"

#include "library/cards/LibraryCardDragController.h"

class LibraryCardDragGesture::Private
{
public:
    Host host;
};

LibraryCardDragGesture::LibraryCardDragGesture(LibraryCardDragController &, LibrarySelection &,
                                               FanPointerInteractionState &, Scheduler &,
                                               Host host, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->host = std::move(host);
}

LibraryCardDragGesture::~LibraryCardDragGesture() = default;

void LibraryCardDragGesture::press(const QUuid &, Point) {}
bool LibraryCardDragGesture::move(Point) { return false; }
void LibraryCardDragGesture::release(Point) {}
void LibraryCardDragGesture::cancel() {}
bool LibraryCardDragGesture::isActive() const { return false; }
