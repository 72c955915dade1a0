#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <optional>

class QWidget;

// What the stacks' frame flights use of a note window, which answers it through a child of its
// own. Other windows fly too, but have no note, no flight depth and no content to freeze.
class NoteFlightWindow : public QObject
{
    Q_OBJECT

public:
    // `window` is the note window that flies.
    explicit NoteFlightWindow(QWidget &window);

    // The flight side of a note window; none for another window, or no window.
    static NoteFlightWindow *of(const QWidget *window);

    virtual std::optional<QUuid> flightNoteID() const = 0;
    virtual Rect frame() const = 0;
    // A frame on the way: set as given, with no sanitising and no frame report.
    virtual void setFlightFrame(const Rect &frame) = 0;
    virtual int flightDepth() const = 0;
    // Nested flights are counted; the landing frame is recorded when the last one ends.
    virtual void beginProgrammaticFrameFlight() = 0;
    virtual void endProgrammaticFrameFlight() = 0;
    // A picture of the content stands in for it while the text's layout waits; each freeze is
    // released once.
    virtual void setContentFrozen(bool frozen) = 0;
    virtual bool isContentFrozen() const = 0;
    // Keeps the text's scrollers hidden for a while.
    virtual void muteTextScrollers(double seconds) = 0;
    // The caret to the start and the text scrolled to the top, held there while the frame
    // settles.
    virtual void resetEditorAfterFlight() = 0;
    // The view that carries the note's content; hover tracking and badge overlays sit on it.
    virtual QWidget *contentView() = 0;
};
