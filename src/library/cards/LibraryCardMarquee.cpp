#include "library/cards/LibraryCardMarquee.h"

class LibraryCardMarquee::Private
{
};

LibraryCardMarquee::LibraryCardMarquee(LibraryCardDragController &, LibrarySelection &,
                                       const Clock &, QScrollArea &, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>())
{
}

LibraryCardMarquee::~LibraryCardMarquee() = default;

void LibraryCardMarquee::press(Point) {}
bool LibraryCardMarquee::move(Point, Qt::KeyboardModifiers) { return false; }
void LibraryCardMarquee::release() {}
void LibraryCardMarquee::stop() {}
bool LibraryCardMarquee::isBanding() const { return false; }
Rect LibraryCardMarquee::band() const { return {}; }
