#pragma once

#include "model/library/LibraryWindowIdentity.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class NoteWindow;
class NoteWindowRegistry;
class QWidget;
class Scheduler;
struct NoteWindowRoomContext;

// Bringing a window forward, the program activated only where it must be: note windows take
// the keyboard without bringing the rest of the program forward. Main thread only.
class NoteActivation : public QObject
{
    Q_OBJECT

public:
    explicit NoteActivation(const NoteWindowRoomContext &context);

    static constexpr auto libraryWindowIdentifier = LibraryWindowIdentity::objectName;

    // The shell's answer, else the platform's.
    bool isApplicationActive() const;
    // `orderFront` orders the target in, and with `activate` it takes the keyboard; the program
    // itself is activated only for a window that is not a note's. With `sendLibraryBack` an
    // inactive program's library window goes back behind the target afterwards, unless it took
    // the keyboard.
    void activateForNoteWindow(QWidget *target, bool activate, bool sendLibraryBack,
                               const std::function<void()> &orderFront);
    void activateAndOrderFrontNoteWindow(QWidget *target, bool activate, bool sendLibraryBack,
                                         NoteWindow &toOrderFront);
    // On the next turn: activates the program and brings the windows forward, in order.
    void refrontWindows(const QList<QPointer<QWidget>> &windows);

private:
    NoteWindowRegistry &m_windows;
    Scheduler &m_scheduler;
    const ShellFamilies m_shell;
};
