/*
 * Shows, moves and hides the chip that sends a peeked-out note back to its stack. update() is the
 * entry: with a side it sets the direction and shows the chip, without one it hides it. The panel
 * is built on first need, attached to the note window and kept after hiding for reuse, until
 * tearDown() releases it. m_isVisible says whether the chip is wanted, m_panelPresented whether
 * its panel may be on screen; the two differ while it fades out. setParentWindow() only stores the
 * window, so it must come before update() for a chip to appear.
 */
#include "windows/peekchip/PeekReturnChipCoordinator.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/chips/ChipHoverRelay.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/peekchip/NoteInteractionMonitor.h"
#include "windows/peekchip/PeekReturnChipPlacement.h"
#include "windows/services/PeekedOutMembers.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcReturnChip, "com.mirvo.app.ReturnChip")

constexpr auto panelTitle = "Mirvo return chip";

} // namespace

PeekReturnChipCoordinator::PeekReturnChipCoordinator(NoteWindowManager &manager, QObject *parent)
    : QObject(parent), m_manager(&manager),
      m_fade(new ScheduledTween(
          manager.scheduler(), [this](double alpha) { writeAlpha(alpha); }, this))
{
    m_inputs.noteID = QUuid::createUuid();
}

PeekReturnChipCoordinator::~PeekReturnChipCoordinator()
{
    tearDown();
}

NoteWindow *PeekReturnChipCoordinator::parentWindow() const
{
    return m_parentWindow;
}

void PeekReturnChipCoordinator::setParentWindow(NoteWindow *window)
{
    m_parentWindow = window;
}

void PeekReturnChipCoordinator::update(const Inputs &inputs)
{
    m_inputs = inputs;
    if (inputs.peekedOutSide) {
        // Set before showing, so a chip that is not visible yet takes its side without the fade
        // that updateDirection() uses for a visible one.
        updateDirection(*inputs.peekedOutSide);
        showReturnChip();
    } else {
        hideReturnChip();
    }
}

void PeekReturnChipCoordinator::showReturnChip()
{
    if (!m_parentWindow || !m_manager)
        return;
    // Taken before ensurePanel(), after which a panel exists in either case.
    const bool panelExisted = m_panel;
    if (m_chip) {
        m_chip->setDirection(m_side);
        m_chip->setTextHex(m_inputs.textHex);
        m_chip->setNoteOpacity(m_inputs.textOpacity);
    }
    ensurePanel();
    if (m_panel->attachedWindow() != m_parentWindow) {
        m_panel->detach();
        // A chip about to fade in is made transparent first, so it does not flash at its old
        // opacity while it is placed and attached.
        if (!m_isVisible)
            setAlphaNow(0);
        positionPanel();
        attachPanel();
    }
    positionPanel();
    if (panelExisted && m_isVisible) {
        raisePanel();
    } else {
        setAlphaNow(0);
        m_panelPresented = true;
        raisePanel();
        m_fadeInWork.cancel();
        // The fade-in is posted rather than started here, so the panel is in place before it
        // begins; m_isVisible is already true by then, and hideReturnChip() can still cancel the
        // work.
        m_fadeInWork = m_manager->scheduler().post(this, [this] {
            fadePanel(targetAlpha(), fadeInSeconds, QEasingCurve::OutQuad);
            scheduleIdleRecheck();
        });
        m_isVisible = true;
    }
    installHoverTracking();
    observeWindow();
    const QPointer<PeekReturnChipCoordinator> self(this);
    // The sink is stored outside this object, so it holds a QPointer and does nothing once the
    // coordinator is gone.
    m_manager->peekedOutMembers().setPeekChipDirectionSink(m_inputs.noteID, [self](PeekSide side) {
        if (self)
            self->updateDirection(side);
    });
}

void PeekReturnChipCoordinator::ensurePanel()
{
    if (!m_chip) {
        // The chip fills its container, so the grown disc and its shadow fit inside.
        auto *container = new QWidget;
        container->setAttribute(Qt::WA_Hover);
        container->resize(int(PeekReturnChipPlacement::panelSide),
                          int(PeekReturnChipPlacement::panelSide));
        const QPointer<PeekReturnChipCoordinator> self(this);
        m_chip = new StackPeekActionChipView(
            StackPeekActionChipView::Kind::ReturnToStack, m_side, m_inputs.textHex,
            [self] {
                if (self)
                    self->returnTapped();
            },
            m_inputs.textOpacity, chipDiameter, container);
        m_chip->setObjectName(QStringLiteral("return-chip"));
        m_chip->setProminentShadow(true);
        m_chip->setScheduler(m_manager->scheduler());
    }
    if (!m_panel) {
        m_panel = new StackPeekActionsPanel;
        m_panel->setWindowTitle(QLatin1String(panelTitle));
        m_panel->setAlpha(m_panelAlpha);
    }
    QWidget *container = m_chip->parentWidget();
    m_panel->setContentView(container);
    m_chip->setGeometry(container->rect());
    m_chip->show();
}

void PeekReturnChipCoordinator::attachPanel()
{
    TitleRailEnvironment &environment = m_manager->titleRailHub().environment();
    if (!environment.attachPanel(*m_panel, *m_parentWindow, true))
        qCInfo(lcReturnChip) << "The return chip could not be attached to its note window";
}

void PeekReturnChipCoordinator::positionPanel()
{
    if (!m_parentWindow || !m_panel || !m_manager)
        return;
    std::optional<ScreenInfo> screen =
        m_manager->room<NoteWindowScreens>().noteWindowScreen(m_inputs.noteID);
    // With neither screen known, the frame is worked out without a visible area.
    if (!screen)
        screen = m_manager->room<NoteWindowScreens>().mainScreen();
    m_panelFrame = PeekReturnChipPlacement::panelFrame(m_parentWindow->frame(), m_side,
                                                       screen ? std::optional(screen->visibleFrame)
                                                              : std::nullopt);
    m_panel->setFrame(m_panelFrame);
}

void PeekReturnChipCoordinator::hideReturnChip()
{
    // The side sink is installed exactly while the chip is visible.
    if (m_isVisible && m_manager)
        m_manager->peekedOutMembers().setPeekChipDirectionSink(m_inputs.noteID, {});
    // A posted fade-in still pending would bring the hidden chip back up.
    m_fadeInWork.cancel();
    m_idleRecheckWork.cancel();
    m_isHoveringNote = m_isHoveringChip = false;
    delete std::exchange(m_interactionMonitor, nullptr);
    m_isVisible = false;
    stopObservingWindow();
    // The side change's own ending is cut short by this fade: the side is taken now.
    if (m_pendingDirection)
        applyDirection(*std::exchange(m_pendingDirection, std::nullopt));
    if (!m_panel || !m_panelPresented)
        return;
    // The chip may be shown again before the fade ends; m_isVisible is then true and the panel
    // stays.
    fadePanel(0, fadeOutSeconds, QEasingCurve::InQuad, [this] {
        if (!m_isVisible)
            retirePanel();
    });
}

void PeekReturnChipCoordinator::retirePanel()
{
    // Cleared first, because writeAlpha(1) below calls updatePanelShown(), which could otherwise
    // order the panel front again at full opacity.
    m_panelPresented = false;
    if (!m_panel)
        return;
    m_panel->detach();
    m_panel->orderOut();
    writeAlpha(1);
}

void PeekReturnChipCoordinator::tearDown()
{
    // The note window may be half destroyed by now: nothing of it is asked again.
    m_parentWindow = nullptr;
    // Dropped here so that hideReturnChip() does not apply a side to a chip that is going away.
    m_pendingDirection.reset();
    hideReturnChip();
    // hideReturnChip() may just have started a fade-out for a panel that is released below.
    m_fade->stop();
    if (m_noteRelay)
        m_noteRelay->untrack(m_trackedNoteView);
    m_trackedNoteView = nullptr;
    delete std::exchange(m_chipRelay, nullptr);
    // The chip may be the one clicked right now: the panel, and the chip in it, go later.
    if (m_panel) {
        m_panel->detach();
        m_panel->orderOut();
        m_panel->deleteLater();
    }
    m_panel = nullptr;
    m_chip = nullptr;
    m_panelPresented = false;
}

void PeekReturnChipCoordinator::updateDirection(PeekSide side)
{
    // The fade-out already running will take the newest side. If that is the old side again,
    // applyDirection() changes nothing and the chip fades back in where it was.
    if (m_pendingDirection) {
        m_pendingDirection = side;
        return;
    }
    if (side == m_side)
        return;
    // A visible chip fades out, switches sides unseen and comes back; one that is hidden or too
    // faint to see switches at once.
    if (m_isVisible && m_panel && m_panelAlpha > alphaTolerance) {
        m_pendingDirection = side;
        fadePanel(0, sideFadeOutSeconds, QEasingCurve::InQuad, [this] { finishSideChange(); });
        return;
    }
    applyDirection(side);
}

void PeekReturnChipCoordinator::finishSideChange()
{
    if (!m_pendingDirection)
        return;
    // The exchange empties m_pendingDirection before the side is applied, which lets the alpha
    // syncing run again.
    applyDirection(*std::exchange(m_pendingDirection, std::nullopt));
    if (m_isVisible)
        fadePanel(targetAlpha(), sideFadeInSeconds, QEasingCurve::OutQuad);
}

void PeekReturnChipCoordinator::applyDirection(PeekSide side)
{
    if (!assignIfChanged(m_side, side))
        return;
    if (m_chip)
        m_chip->setDirection(side);
    positionPanel();
}

void PeekReturnChipCoordinator::returnTapped()
{
    // The chip is not hidden here; that follows when update() comes without a side.
    if (m_parentWindow && m_manager)
        m_manager->peekedOutMembers().returnPeekedNoteIfOut(m_inputs.noteID);
}
