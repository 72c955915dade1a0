/*
 * Animates the drag controller's offset from its current value to a given one, then ends the drag.
 * One tween, built in the constructor, serves every flight: `start` stores the card and both ends,
 * the tween's steps write the offset, and its completion calls `land`.
 */
#include "library/cards/CardDropFlight.h"

#include "library/cards/LibraryCardDragController.h"
#include "model/appearance/LibraryAnimations.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QEasingCurve>

CardDropFlight::CardDropFlight(LibraryCardDragController &controller, Scheduler &scheduler,
                               QObject *parent)
    : QObject(parent), m_controller(&controller)
{
    m_tween = new ScheduledTween(
        scheduler,
        [this](double progress) {
            // The controller may be destroyed while the tween still runs; the QPointer then reads
            // null.
            if (!m_controller)
                return;
            // Linear between the ends: from width 40 to 0, progress 0.25 gives 30.
            m_controller->offsetModel().setOffset(
                {m_from.width + (m_to.width - m_from.width) * progress,
                 m_from.height + (m_to.height - m_from.height) * progress});
        },
        this);
}

CardDropFlight::~CardDropFlight() = default;

void CardDropFlight::start(const QUuid &card, Size to)
{
    if (!m_controller)
        return;
    m_card = card;
    m_from = m_controller->offsetModel().offset();
    m_to = to;
    m_tween->start(0, 1, LibraryAnimations::curveDurationMs / 1000.0,
                   LibraryAnimations::cardCurve(), [this] { land(); });
}

void CardDropFlight::stop()
{
    m_tween->stop();
}

bool CardDropFlight::isRunning() const
{
    return m_tween->isRunning();
}

void CardDropFlight::land()
{
    if (m_controller && m_controller->droppingNoteId() == m_card)
        m_controller->endDrag();
}
