/*
 * Brings windows to the front and activates the program only where the policy's steps ask for it.
 * activateForNoteWindow gathers the current state, gets an ordered list of steps from
 * TargetedWindowActivationPolicy and carries them out, leaving the raising itself to the caller's
 * callback. The variant for a note window supplies a callback that checks the window still exists,
 * and refrontWindows posts its work to the scheduler instead of doing it at once.
 */
#include "windows/manager/NoteActivation.h"

#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/TargetedWindowActivationPolicy.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

QWidget *visibleLibraryWindow()
{
    // The first top-level widget with the library's name settles the answer; a hidden library
    // counts as none.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(NoteActivation::libraryWindowIdentifier))
            return window->isVisible() ? window : nullptr;
    }
    return nullptr;
}

// Note windows take the keyboard without bringing the rest of the program forward.
bool isNonActivatingNoteWindow(const QWidget *target)
{
    return asNoteWindow(target) && target->testAttribute(Qt::WA_ShowWithoutActivating);
}

} // namespace

NoteActivation::NoteActivation(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_scheduler(context.scheduler), m_shell(context.shell)
{}

bool NoteActivation::isApplicationActive() const
{
    if (m_shell.application.applicationIsActive)
        return m_shell.application.applicationIsActive();
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void NoteActivation::activateForNoteWindow(QWidget *target, bool activate, bool sendLibraryBack,
                                           const std::function<void()> &orderFront)
{
    // With no window to give the keyboard to, ordering in is all that happens: the policy is not
    // asked and the program is not activated.
    if (!target && activate) {
        if (orderFront)
            orderFront();
        return;
    }
    // Read before the steps run, because they may activate the program and change the answer.
    const bool applicationActive = isApplicationActive();
    QWidget *library = visibleLibraryWindow();
    // A library that has no window handle yet skips the desktop test and counts as being here; one
    // on another desktop is left alone.
    const bool libraryGoesBack =
        activate && sendLibraryBack && !applicationActive && library && library != target &&
        (!library->windowHandle() ||
         VirtualDesktops::system().isOnActiveDesktop(*library->windowHandle()));

    using Action = TargetedWindowActivationPolicy::Action;
    // The program is never hidden here: its windows are shown or hidden one by one.
    const QList<Action> steps = TargetedWindowActivationPolicy::actions(
        activate, applicationActive, false, isNonActivatingNoteWindow(target));
    for (const Action step : steps) {
        switch (step) {
        case Action::unhideWithoutActivation:
            break;
        case Action::orderTargetFront:
            if (orderFront)
                orderFront();
            break;
        case Action::makeTargetKey:
            if (NoteWindow *note = asNoteWindow(target))
                makeNoteWindowKey(*note);
            else if (target)
                target->activateWindow();
            break;
        case Action::activateApplication:
            m_windows.activateApplication();
            break;
        }
    }
    // Asked again after the steps: a library that became the active window meanwhile stays where
    // it is.
    if (libraryGoesBack && QApplication::activeWindow() != library)
        library->lower();
}

void NoteActivation::activateAndOrderFrontNoteWindow(QWidget *target, bool activate,
                                                     bool sendLibraryBack, NoteWindow &toOrderFront)
{
    // The raw note pointer in the callback is used only while this guard still holds the widget,
    // so a window destroyed before the callback runs is skipped.
    const QPointer<QWidget> ordered(asWidget(&toOrderFront));
    activateForNoteWindow(target, activate, sendLibraryBack, [ordered, note = &toOrderFront] {
        if (ordered)
            orderNoteWindowFrontRegardless(*note);
    });
}

void NoteActivation::refrontWindows(const QList<QPointer<QWidget>> &windows)
{
    // The list is captured by value, and its guarded pointers turn null for windows destroyed
    // before the posted call runs; those are passed over.
    m_scheduler.post(this, [this, windows] {
        m_windows.activateApplication();
        for (const QPointer<QWidget> &captured : windows) {
            if (NoteWindow *noteWindow = asNoteWindow(captured.data())) {
                orderNoteWindowFrontRegardless(*noteWindow);
            } else if (captured) {
                // Showing comes first, so a hidden window is visible by the time it is raised.
                captured->show();
                captured->raise();
            }
        }
    });
}
