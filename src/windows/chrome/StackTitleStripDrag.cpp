/*
 * Turns the presses, moves and releases on a title strip into calls on the note's stack services.
 * press() starts a probe only when the stack answers Probing; move() and release() then act on
 * that stored id, so the drag stays with the note first pressed. The services are looked up anew
 * for each call through the surface's window, and nothing is sent when that window, its manager or
 * the surface is missing.
 */
#include "windows/chrome/StackTitleStripDrag.h"

#include "windows/manager/NoteWindowManager.h"
#include "windows/services/StackServices.h"
#include "windows/window/reach/NoteWindowNote.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QLineF>
#include <QtWidgets/QWidget>
#include <utility>

StackTitleStripDrag::StackTitleStripDrag(QWidget &surface) : m_surface(&surface) {}

StackTitleStripDrag::~StackTitleStripDrag()
{
    cancel();
}

const NoteWindow *StackTitleStripDrag::note() const
{
    const auto *note = m_surface ? asNoteWindow(m_surface->window()) : nullptr;
    return note && noteWindowManager(*note) ? note : nullptr;
}

StackServices *StackTitleStripDrag::stacks() const
{
    const NoteWindow *note = this->note();
    return note ? &noteWindowManager(*note)->stack() : nullptr;
}

StackTitleStripPress StackTitleStripDrag::press(const QPointF &global)
{
    // A probe left over from an earlier press is ended before the new one is asked for.
    cancel();
    const NoteWindow *note = this->note();
    const std::optional<QUuid> noteID = note ? noteWindowNoteID(*note) : std::nullopt;
    if (!noteID)
        return StackTitleStripPress::Window;
    const StackTitleStripPress answer = noteWindowManager(*note)->stack().pressTitleStrip(*noteID);
    if (answer == StackTitleStripPress::Probing) {
        m_probe = noteID;
        m_start = global;
        m_last = global;
    }
    return answer;
}

bool StackTitleStripDrag::move(const QPointF &global)
{
    StackServices *services = stacks();
    // A running probe still claims the move when the stack can't be reached; without a probe the
    // move is left to the caller.
    if (!m_probe || !services)
        return m_probe.has_value();
    m_last = global;
    if (!m_began) {
        // A move of exactly 4 points doesn't begin the drag, while one of 3 across and 4 down, 5
        // in length, does. The drag begins at the press point and the same move then carries it to
        // the pointer. If the stack refuses, the next move asks again.
        if (QLineF(m_start, global).length() <= threshold ||
            !services->beginTitleStripDrag(*m_probe, m_start))
            return true;
        m_began = true;
    }
    services->moveTitleStripDrag(*m_probe, global);
    return true;
}

bool StackTitleStripDrag::release(const QPointF &global)
{
    // Both fields are cleared before the stack is called, so a cancel() that comes back in during
    // those calls finds no probe and ends nothing twice.
    const std::optional<QUuid> probe = std::exchange(m_probe, std::nullopt);
    const bool began = std::exchange(m_began, false);
    if (!probe)
        return false;
    if (StackServices *services = stacks()) {
        // The drag ends before its probe; a press that never became a drag ends the probe alone.
        if (began)
            services->endTitleStripDrag(*probe, global);
        services->endTitleStripProbe(*probe);
    }
    return true;
}

void StackTitleStripDrag::cancel()
{
    release(m_last);
}
