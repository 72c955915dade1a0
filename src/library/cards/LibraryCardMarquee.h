#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>

class Clock;
class LibraryCardDragController;
class LibrarySelection;
class QScrollArea;

// The rubber band of the card grid: a press on empty grid space that moves 6 pt spans a band
// from its corner to the pointer and selects every card slot it meets (plus the selection it
// started with when Shift or Ctrl was held then); held past the top or bottom trigger line the
// grid scrolls and the band's corner stays on its spot of the content. Card slots come from the
// drag controller, which the grid updates synchronously when it scrolls. Library-window
// coordinates, y down.
class LibraryCardMarquee final : public QObject
{
    Q_OBJECT

public:
    LibraryCardMarquee(LibraryCardDragController &controller, LibrarySelection &selection,
                       const Clock &clock, QScrollArea &scrollArea, QObject *parent = nullptr);
    ~LibraryCardMarquee() override;

    void press(Point windowPoint);
    // A move with the button held; true while a band is drawn. The keys are read only when
    // the band starts.
    bool move(Point windowPoint, Qt::KeyboardModifiers modifiers);
    void release();
    // The grid leaves the screen: the band and its scrolling end.
    void stop();
    bool isBanding() const;
    // Zero at rest.
    Rect band() const;

Q_SIGNALS:
    void bandChanged();

private:
    class Private;
    std::unique_ptr<Private> d;
};
