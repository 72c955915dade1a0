/*
 * Steps a tally once when a button is pressed and goes on stepping on a timer until the hold ends.
 * The constructor opens an undo group, holds back change reports and shows the press; end()
 * reverses all three, so the steps of one hold form one group. Destruction, a pointer leaving the
 * tracked rectangle and a repeat that may not go on all lead to end().
 */
#include "editor/inline/TallyStepHold.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/TallyController.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/InlineTally.h"
#include "platform/time/Scheduler.h"

TallyStepHold::TallyStepHold(TallyController &controller, Scheduler &scheduler, const QUuid &id,
                             TallyGeometry::Zone zone, const QRectF &tracking)
    : m_controller(controller), m_scheduler(scheduler), m_id(id),
      m_delta(zone == TallyGeometry::Zone::Plus ? 1 : -1), m_tracking(tracking)
{
    // Opened before the first step, so that step belongs to the group too.
    NoteUndoRegistration::beginGroup(*m_controller.textView().mirvoUndoManager());
    m_controller.holdChangeReports(true);
    m_controller.setPressed(m_id, zone);
    m_controller.step(m_id, m_delta);
    m_next =
        m_scheduler.schedule(Clock::seconds(firstRepeatDelay), &m_context, [this] { repeat(); });
}

TallyStepHold::~TallyStepHold()
{
    end();
}

void TallyStepHold::pointerMoved(const QPointF &viewportPoint)
{
    if (m_active && !m_tracking.contains(viewportPoint))
        end();
}

void TallyStepHold::end()
{
    // end() can be reached more than once, for example by pointerMoved() and then the destructor;
    // the flag lets the group be closed a single time.
    if (!std::exchange(m_active, false))
        return;
    m_next.cancel();
    m_controller.setPressed(std::nullopt, std::nullopt);
    NoteUndoRegistration::endGroup(*m_controller.textView().mirvoUndoManager());
    m_controller.holdChangeReports(false);
}

bool TallyStepHold::mayGoOn() const
{
    const MirvoTextView &view = m_controller.textView();
    if (!view.isVisible() || !(view.textInteractionFlags() & Qt::TextEditable))
        return false;
    if (!m_controller.find(m_id) ||
        !InlineItemText::positionOf(*view.document(), AttachmentKind::Tally, m_id))
        return false;
    const qint64 count = m_controller.count(m_id);
    // At the highest count, or at 0 when stepping down, the hold ends instead of repeating steps
    // that change nothing.
    return m_delta > 0 ? count < InlineTally::highestCount : count > 0;
}

void TallyStepHold::repeat()
{
    if (!mayGoOn()) {
        end();
        return;
    }
    m_controller.step(m_id, m_delta);
    m_next = m_scheduler.schedule(Clock::seconds(repeatInterval), &m_context, [this] { repeat(); });
}
