/*
 * Shows where a dragged note would land. presentDropIntent reads the session's phase and either
 * places a coloured glow over the target note or pile, or clears it. The first glow placed in a
 * session also makes the dragged window opaque; a restorer owned by the session puts the old alpha
 * back when the session goes, or sooner through restoreDraggedWindowAlpha. The panel and the
 * boosted flag live in the session, so repeated calls carry on from the last.
 */
#include "stacks/drop/StackDrops.h"

#include "model/stacks/StackLimits.h"
#include "model/values/TimingCurves.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/chrome/StackGlowPlacement.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/ordering/StackZOrder.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <QtWidgets/QWidget>

namespace {

constexpr int alphaBoostMilliseconds = 220;
constexpr auto alphaRestorerName = "draggedAlphaRestorer";

// Lives in the drop session and puts the dragged window's alpha back when it goes, with the
// session or before; the boost that raises the alpha runs under it and stops first.
class DraggedAlphaRestorer final : public QObject
{
public:
    DraggedAlphaRestorer(StackWindowServices &windows, QWidget &window, double alpha,
                         QObject *session)
        : QObject(session), m_windows(windows), m_window(&window), m_alpha(alpha)
    {
        // The class has no Q_OBJECT, so restoreDraggedWindowAlpha looks it up by this name as a
        // plain QObject.
        setObjectName(QLatin1String(alphaRestorerName));
    }
    ~DraggedAlphaRestorer() override
    {
        // A boost still running could raise the alpha again. Here stop() only queues the deletion
        // that DeleteWhenStopped asks for, so the list stays valid while it is walked.
        for (QVariantAnimation *boost : findChildren<QVariantAnimation *>())
            boost->stop();
        if (m_window)
            m_windows.setWindowAlpha(*m_window, m_alpha);
    }

private:
    StackWindowServices &m_windows;
    // Goes null if the window is destroyed before the session, and then there is nothing to
    // restore.
    QPointer<QWidget> m_window;
    double m_alpha;
};

// Once per session: the dragged window becomes opaque, easing up unless `animated` is off.
void boostDraggedWindowAlpha(StackWindowServices &windows, StackDropSession &session, bool animated)
{
    QWidget *dragged = windows.noteWindowWidget(session.draggedID);
    // The boosted flag is still unset here, so the next glow tries again.
    if (!dragged)
        return;
    const double alpha = dragged->windowOpacity();
    session.draggedOriginalAlpha = alpha;
    session.draggedAlphaBoosted = true;
    auto *restorer = new DraggedAlphaRestorer(windows, *dragged, alpha, &session);
    if (!animated || alpha >= 1) {
        windows.setWindowAlpha(*dragged, 1);
        return;
    }
    auto *boost = new QVariantAnimation(restorer);
    boost->setStartValue(alpha);
    boost->setEndValue(1.0);
    boost->setDuration(alphaBoostMilliseconds);
    boost->setEasingCurve(easeOutCurve());
    // The dragged widget is the connection's context, so Qt drops the connection along with it and
    // the captured pointer is not used afterwards. A window at 0.6 climbs to 1 and returns to 0.6
    // when the restorer goes.
    QObject::connect(boost, &QVariantAnimation::valueChanged, dragged,
                     [&windows, dragged](const QVariant &value) {
                         windows.setWindowAlpha(*dragged, value.toDouble());
                     });
    boost->start(QAbstractAnimation::DeleteWhenStopped);
}

// No glow where the note would not land: faded out. A glow that cannot stand where it belongs
// goes at once.
void clearGlow(StackDrops &drops, StackDropSession &session, bool fade = true)
{
    // The session's pointer is emptied first, so a second clear finds no panel to fade.
    if (StackGlowPanel *panel = std::exchange(session.glowPanel, nullptr)) {
        if (fade)
            panel->fadeOut(StackGlowPanel::dropGlowFadeSeconds);
        else
            panel->orderOut();
    }
    session.glowNoteID.reset();
    drops.setDropGlowSuppressedRadioNoteID(session.draggedID);
}

} // namespace

// Clearing the glow does not lower the dragged window's alpha; that stays raised until the
// restorer goes.
void StackDrops::presentDropIntent(StackDropSession &session)
{
    const bool animated = !room.flights.reduceMotion();
    const std::optional<QUuid> target = session.phase.target();
    if (!target) {
        clearGlow(*this, session);
        return;
    }
    const QUuid draggedID = session.draggedID;
    // A member peeked out of its pile gets no glow over it.
    if (const NoteStack *own = room.registry.stackHolding(draggedID);
        own && own->peekedOutIDs.contains(draggedID)) {
        clearGlow(*this, session);
        return;
    }
    NoteStack *targetStack = room.registry.stackHolding(*target);
    QUuid anchorID = *target;
    QUuid colourID = *target;
    if (targetStack) {
        // A member over its own pile adds nothing, so a pile exactly at the limit still glows for
        // it but not for a newcomer.
        const int incoming = targetStack->orderedNoteIDs.contains(draggedID) ? 0 : 1;
        if (stackCapacityCount(*targetStack) + incoming > stackMemberLimit) {
            clearGlow(*this, session);
            return;
        }
        // The glow is anchored to the front member but takes its colour from the last tucked one.
        anchorID = targetStack->frontMemberID().value_or(*target);
        colourID = room.registry.pileGeometry().lastTuckedMemberID(*targetStack).value_or(*target);
    }
    QWidget *anchor = room.windows.noteWindowWidget(anchorID);
    const std::optional<NoteRecord> colourNote = room.windows.store().noteByID(colourID);
    if (!anchor || !colourNote) {
        clearGlow(*this, session);
        return;
    }

    StackGlowPanel *panel =
        &StackGlowPlacement::coloredPanel(session.glowPanel, *this, *colourNote);
    session.glowPanel = panel;
    // Read before placement, so showStrength learns whether the panel was already showing.
    const bool wasVisible = panel->isVisible();
    session.glowNoteID = anchorID;

    std::optional<Rect> targetFrame =
        targetStack ? room.registry.pileGeometry().pileFrame(*targetStack) : std::nullopt;
    if (!targetFrame)
        targetFrame = room.windows.noteWindowFrame(anchorID);
    QList<QWidget *> involved =
        targetStack ? room.registry.stackZOrder().memberWindows(*targetStack) : QList{anchor};
    if (QWidget *dragged = room.windows.noteWindowWidget(draggedID))
        involved.append(dragged);
    const QList<Rect> columns = targetStack ? pileColumnRects(*targetStack) : QList<Rect>();
    if (!targetFrame ||
        StackGlowPlacement::placeAbove(*panel, *targetFrame, columns, anchorID, involved,
                                       room.windows) != StackGlowPlacement::Outcome::placed) {
        clearGlow(*this, session, false);
        return;
    }

    // Waits for a glow that was really placed, so a drag that never shows one keeps its alpha.
    if (!session.draggedAlphaBoosted)
        boostDraggedWindowAlpha(room.windows, session, animated);

    const bool armed = session.phase.kind == StackDropMath::IntentPhase::Kind::Armed;
    StackGlowPlacement::showStrength(*panel, wasVisible, armed, animated);
    setDropGlowSuppressedRadioNoteID(draggedID);
}

void StackDrops::setDropGlowSuppressedRadioNoteID(const std::optional<QUuid> &noteID)
{
    room.windows.setDropGlowSuppressedRadioNoteID(noteID);
}

void StackDrops::restoreDraggedWindowAlpha(const QUuid &noteID)
{
    // Deleted at once rather than later, so the alpha is back before the caller goes on. With no
    // restorer this does nothing. The boosted flag stays set, so the same session does not raise
    // the alpha a second time.
    if (dropSession && dropSession->draggedID == noteID)
        delete dropSession->findChild<QObject *>(QLatin1String(alphaRestorerName),
                                                 Qt::FindDirectChildrenOnly);
}
