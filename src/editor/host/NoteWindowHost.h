#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteWindowServices;
class QPoint;
class QWidget;

// The note window a view sits in, as the views, the title strip and the objects inside it
// reach it without knowing the window: the note it shows, the window manager's services, and
// the few window states they read or set (HostedNote is the note and services alone).
// A note window answers it through a child of its own, so a view finds it from its window.
class NoteWindowHost : public QObject
{
    Q_OBJECT

public:
    // What the user does to the window as a whole.
    enum class Gesture { Drag, LiveResize };

    // `window` is the note window the host answers for.
    explicit NoteWindowHost(QWidget &window);

    // The host of the view's window; none for a view outside a note window, or no view.
    static NoteWindowHost *of(const QWidget *view);
    // Whether a window of the list is a visible note window on the desktop in view.
    static bool anyVisibleOnActiveSpace(const QList<QWidget *> &windows);

    virtual std::optional<QUuid> hostedNoteID() const = 0;
    // None once the window manager is gone.
    virtual NoteWindowServices *services() const = 0;

    virtual bool isOnActiveSpace() const = 0;
    virtual bool isNoteCollapsed() const = 0;
    // False when it declined; `fromClick` when a click in the note asked.
    virtual bool toggleCollapsed(bool fromClick) = 0;
    // While the user resizes the window its content holds still.
    virtual bool isLiveResizePaused() const = 0;
    // The height of the note's title band, which a collapsed window takes; none without one.
    virtual void setTitleBandHeight(std::optional<double> height) = 0;
    virtual void makeKeyAndOrderFront() = 0;
    // Moves the keyboard focus to `responder`, or to the window itself when null.
    virtual bool makeFirstResponder(QWidget *responder) = 0;
    // A secondary click in the note is about to open a menu, or to find none.
    virtual void announceContextMenu() = 0;
    // A secondary click that no view inside answered: the window's own menu or popover answers.
    virtual void handleRightClick(const QPoint &globalPosition) = 0;
    // `changed` runs with true as a gesture begins and false as it ends, while `context` lives.
    virtual void followGestures(QObject *context,
                                std::function<void(Gesture, bool underWay)> changed) = 0;
};
