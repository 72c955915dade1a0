/*
 * Swaps the popover between its controls face and its information face and keeps the data behind
 * the second one current. A switch fades out the surface holding both faces, changes the mode,
 * refreshes, and fades back in. m_switchGeneration ties the delayed steps to the switch that
 * started them, so steps left over from an earlier switch do nothing. The computed data lives in
 * m_noteInfo beside a signature of the content it came from, and is dropped on the return to the
 * controls.
 */
#include "popover/NoteContextPopover.h"

#include "model/noteinfo/NoteInfoComputation.h"
#include "model/popover/PopoverZoneDwell.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "popover/noteinfo/NoteInfoFace.h"
#include "popover/shell/PopoverSnapshot.h"
#include "store/NoteStore.h"
#include "store/attachments/AttachmentFolder.h"
#include "widgets/DragHandle.h"
#include "widgets/ScheduledTween.h"
#include "widgets/buttons/HoldToConfirmButton.h"
#include "widgets/opacity/WidgetOpacity.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGraphicsOpacityEffect>

// The Note Info face stands beside the controls face in the drag surface; one shows at a time.
void NoteContextPopover::buildNoteInfoFace()
{
    m_infoFace = new NoteInfoFace(m_host, m_noteID, m_moveHandle);
    m_infoFace->setCursor(Qt::ArrowCursor);
    m_infoFace->hide();
    m_infoFace->installEventFilter(this);
    static_cast<QVBoxLayout *>(m_moveHandle->layout())->addWidget(m_infoFace, 0, Qt::AlignTop);
    connect(m_infoFace, &NoteInfoFace::backRequested, this,
            [this] { switchPanelMode(PopoverPanelMode::controls); });
    // The effect covers the handle, so one opacity serves both faces. While it is disabled,
    // faceOpacity() reports 1.
    m_faceFade = new QGraphicsOpacityEffect(m_moveHandle);
    m_faceFade->setEnabled(false);
    m_moveHandle->setGraphicsEffect(m_faceFade);
    m_faceTween = new ScheduledTween(
        m_host.scheduler(),
        [this](double opacity) { WidgetOpacity::setEffectOpacity(*m_faceFade, opacity); },
        this);
}

NoteInfoData NoteContextPopover::computeNoteInfo(const NoteRecord &record) const
{
    return ::computeNoteInfo(record,
                             AttachmentFolder(m_host.store().paths().attachments).fileLookup());
}

void NoteContextPopover::showNoteInfo()
{
    // When the store no longer has the note, the mode still changes; refresh() then hides both
    // faces.
    if (const std::optional<NoteRecord> note = m_host.store().noteByID(m_noteID)) {
        m_noteInfo = computeNoteInfo(*note);
        m_noteInfoSignature = noteContentSignature(*note);
    }
    switchPanelMode(PopoverPanelMode::noteInfo);
}

void NoteContextPopover::refreshNoteInfo(const PopoverSnapshot &snapshot)
{
    if (m_panelMode != PopoverPanelMode::noteInfo)
        return;
    // Taken on the spot when the popover opened on this face, and again once the content the
    // snapshot counts has changed.
    const size_t signature = noteContentSignature(*snapshot.note);
    // After showNoteInfo() the stored signature matches, so the refresh that places the face
    // computes again only if the content changed during the fade. The caller must pass a snapshot
    // that has a note.
    if (!m_noteInfo || signature != m_noteInfoSignature) {
        m_noteInfo = computeNoteInfo(*snapshot.note);
        m_noteInfoSignature = signature;
    }
    m_infoFace->show(*m_noteInfo, snapshot);
}

double NoteContextPopover::faceOpacity() const
{
    return m_faceFade->isEnabled() ? m_faceFade->opacity() : 1.0;
}

void NoteContextPopover::fadeFace(double to, double seconds)
{
    // Starts from the opacity of the moment, so a fade that interrupts another one does not jump.
    m_faceTween->start(faceOpacity(), to, seconds, QEasingCurve::OutCubic);
}

void NoteContextPopover::placePanelMode(PopoverPanelMode mode)
{
    m_measuredHeight.faceSwitched();
    // Set before refresh(), because the snapshot taken there carries the mode and the faces'
    // visibility follows it.
    m_panelMode = mode;
    if (mode == PopoverPanelMode::controls)
        m_noteInfo.reset();
    refresh();
}

void NoteContextPopover::switchPanelMode(PopoverPanelMode mode)
{
    if (m_panelMode == mode)
        return;
    m_zoneDwell->cancelZoneDwell();
    m_zoneDwell->returnToTop(HoldToConfirmButton::isHoldToConfirmAlertShowing());
    // For example, switch 1 has placed its face and waits to fade it in; a switch back takes
    // number 2, and the waiting callback, still holding 1, drops out.
    const int generation = ++m_switchGeneration;
    // Without motion the switch finishes within this call. The tween stops first, so that it
    // cannot write over the full opacity set next.
    if (AccessibilitySettings::reduceMotion()) {
        m_faceTween->stop();
        WidgetOpacity::setEffectOpacity(*m_faceFade, 1);
        placePanelMode(mode);
        return;
    }
    fadeFace(0, faceFadeOutSeconds);
    Scheduler &scheduler = m_host.scheduler();
    scheduler.schedule(Clock::seconds(faceFadeOutSeconds), this, [this, mode, generation] {
        if (generation != m_switchGeneration)
            return;
        m_faceTween->stop();
        placePanelMode(mode);
        // The whole switch takes 75 + 35 + 150 = 260 ms, with the new face laid out before it
        // starts to appear.
        m_host.scheduler().schedule(Clock::seconds(facePlaceSeconds), this, [this, generation] {
            if (generation == m_switchGeneration)
                fadeFace(1, faceFadeInSeconds);
        });
    });
}
