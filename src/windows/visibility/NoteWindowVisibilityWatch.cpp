#include "windows/visibility/NoteWindowVisibilityWatch.h"

#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QEvent>
#include <QtGui/QWindow>

void NoteWindowVisibilityWatch::install(NoteWindow &window, NoteWindowManager &manager)
{
    new NoteWindowVisibilityWatch(window, manager);
}

NoteWindowVisibilityWatch::NoteWindowVisibilityWatch(NoteWindow &window,
                                                     NoteWindowManager &manager)
    : QObject(&window), m_window(window), m_manager(&manager)
{
    window.installEventFilter(this);
    connect(&window, &NoteWindow::alphaValueChanged, this,
            &NoteWindowVisibilityWatch::seenMayHaveChanged);
    watchHandle();
}

void NoteWindowVisibilityWatch::watchHandle()
{
    // The native window exists only once the widget was first shown.
    QWindow *handle = m_window.windowHandle();
    if (!handle || handle == m_watchedHandle)
        return;
    handle->installEventFilter(this);
    m_watchedHandle = handle;
}

bool NoteWindowVisibilityWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_manager)
        return false;
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Show:
    case QEvent::Hide:
        watchHandle();
        seenMayHaveChanged();
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::ZOrderChange:
        if (watched == &m_window || event->type() == QEvent::Expose)
            m_manager->scheduleBuriedWindowReevaluation(
                NoteWindowManager::buriedWindowReevaluationDelaySeconds);
        break;
    default:
        break;
    }
    return false;
}

void NoteWindowVisibilityWatch::seenMayHaveChanged()
{
    // A window being torn down is no longer the note's: nothing is scheduled for it.
    if (!m_manager || !m_window.noteID || m_manager->window(*m_window.noteID) != &m_window)
        return;
    const bool seen = m_manager->isEffectivelyVisible(m_window);
    if (seen == m_seen)
        return;
    m_seen = seen;
    if (seen)
        m_manager->resumeNoteWindowMedia(m_window);
    else
        m_manager->suspendNoteWindowMedia(m_window, false);
}
