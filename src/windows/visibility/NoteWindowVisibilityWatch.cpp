/*
 * Turns the events of one note window into two requests to NoteVisibility. Filters on the widget
 * and on its native window feed a delayed burial pass, while showing, hiding, exposure and fading
 * also lead to a fresh look at whether the window is seen.
 */
#include "windows/visibility/NoteWindowVisibilityWatch.h"

#include "model/values/AssignIfChanged.h"
#include "windows/visibility/NoteVisibility.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QEvent>
#include <QtGui/QWindow>

void NoteWindowVisibilityWatch::install(NoteWindow &window, NoteVisibility &visibility)
{
    // No pointer is kept: the window is the QObject parent and deletes the watch.
    new NoteWindowVisibilityWatch(window, visibility);
}

NoteWindowVisibilityWatch::NoteWindowVisibilityWatch(NoteWindow &window, NoteVisibility &visibility)
    : QObject(&window), m_window(window), m_visibility(&visibility)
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
    // Called on every show, hide and expose, so a handle already watched is left alone.
    if (!handle || handle == m_watchedHandle)
        return;
    handle->installEventFilter(this);
    m_watchedHandle = handle;
}

bool NoteWindowVisibilityWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_visibility)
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
        // Widget and native window can both report the same change; only the widget's counts,
        // except for Expose, which is sent to the native window.
        if (watched == &m_window || event->type() == QEvent::Expose)
            m_visibility->scheduleBuriedWindowReevaluation(
                NoteVisibility::buriedWindowReevaluationDelaySeconds);
        break;
    default:
        break;
    }
    return false;
}

void NoteWindowVisibilityWatch::seenMayHaveChanged()
{
    // A window being torn down is no longer the note's: nothing is scheduled for it.
    if (!m_visibility || !m_visibility->isNoteWindowRegistered(m_window))
        return;
    const bool seen = m_visibility->isEffectivelyVisible(m_window);
    // m_seen starts false, so a window first found unseen gets no suspend call.
    if (!assignIfChanged(m_seen, seen))
        return;
    if (seen)
        m_visibility->resumeNoteWindowMedia(m_window);
    else
        m_visibility->suspendNoteWindowMedia(m_window, false);
}
