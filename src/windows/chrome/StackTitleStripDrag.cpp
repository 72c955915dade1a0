#include "windows/chrome/StackTitleStripDrag.h"

#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QLineF>
#include <QtWidgets/QWidget>
#include <utility>

StackTitleStripDrag::StackTitleStripDrag(QWidget &surface) : m_surface(&surface) {}

StackTitleStripDrag::~StackTitleStripDrag()
{
    cancel();
}

StackServices *StackTitleStripDrag::stacks() const
{
    const auto *note = m_surface ? qobject_cast<const NoteWindow *>(m_surface->window()) : nullptr;
    return note && note->windowManager ? &note->windowManager->stack() : nullptr;
}

StackServices::TitleStripPress StackTitleStripDrag::press(const QPointF &global)
{
    cancel();
    const auto *note = m_surface ? qobject_cast<const NoteWindow *>(m_surface->window()) : nullptr;
    StackServices *services = stacks();
    if (!note || !note->noteID || !services)
        return StackServices::TitleStripPress::Window;
    const StackServices::TitleStripPress answer = services->pressTitleStrip(*note->noteID);
    if (answer == StackServices::TitleStripPress::Probing) {
        m_probe = note->noteID;
        m_start = global;
        m_last = global;
    }
    return answer;
}

bool StackTitleStripDrag::move(const QPointF &global)
{
    StackServices *services = stacks();
    if (!m_probe || !services)
        return m_probe.has_value();
    m_last = global;
    if (!m_began) {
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
    const std::optional<QUuid> probe = std::exchange(m_probe, std::nullopt);
    if (!probe)
        return false;
    m_last = global;
    if (StackServices *services = stacks()) {
        if (std::exchange(m_began, false))
            services->endTitleStripDrag(*probe, global);
        services->endTitleStripProbe(*probe);
    }
    m_began = false;
    return true;
}

void StackTitleStripDrag::cancel()
{
    release(m_last);
}
