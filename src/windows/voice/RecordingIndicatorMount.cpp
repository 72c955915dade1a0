/*
 * Keeps a small panel above a note's window in step with that note's recording or dictation.
 * Session signals and the root view's Show event lead to update(), which boils the sessions down
 * to a mode and an active flag; applyState() then announces a change and shows or hides the panel.
 * m_isVisible holds what is wanted, not what is on screen: it turns false when the fade-out
 * starts, and the end of the fade checks it before taking the panel down.
 */
#include "windows/voice/RecordingIndicatorMount.h"

#include "model/values/Logging.h"
#include "model/values/ScreenLayout.h"
#include "model/voice/RecordingIndicatorPlacement.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/voice/NoteDictation.h"
#include "windows/voice/VoiceMemos.h"

#include <QtCore/QEvent>
#include <QtCore/QVariantAnimation>
#include <QtWidgets/QWidget>

RecordingIndicatorMount::RecordingIndicatorMount(NoteWindowManager &manager, const QUuid &noteID,
                                                 QWidget &rootView)
    : QObject(&rootView), m_manager(&manager), m_noteID(noteID), m_rootView(&rootView)
{
    // Only later changes are heard. A session already running is picked up by the next signal,
    // Show event or direct call to update().
    connect(&manager.room<VoiceMemos>(), &VoiceMemos::activeRecordingNoteIDChanged, this,
            &RecordingIndicatorMount::update);
    connect(&manager.room<NoteDictation>(), &NoteDictation::dictationChanged, this,
            &RecordingIndicatorMount::update);
    rootView.installEventFilter(this);
}

RecordingIndicatorMount::~RecordingIndicatorMount()
{
    // Taken down at once, without a fade, because the animation is a child of this object and goes
    // with it.
    if (m_panel) {
        m_panel->detach();
        m_panel->orderOut();
    }
}

StackPeekActionsPanel *RecordingIndicatorMount::panel() const
{
    return m_panel.get();
}

QWidget *RecordingIndicatorMount::noteWindow() const
{
    QWidget *window = m_rootView ? m_rootView->window() : nullptr;
    // A root view that sits in some other kind of window counts as having no note window.
    return NoteFlightWindow::of(window) ? window : nullptr;
}

void RecordingIndicatorMount::update()
{
    if (!m_manager)
        return;
    const MicSessionWarning::Sessions sessions = m_manager->room<NoteDictation>().micSessions();
    const bool recording = sessions.recordingNoteID == m_noteID;
    const bool dictating = sessions.isDictating && sessions.dictationNoteID == m_noteID;
    // With no session the mode falls back to recording. The pill keeps its look while fading out,
    // as it is given a mode only in showPanel().
    applyState(dictating ? Mode::dictating : Mode::recording, recording || dictating);
}

void RecordingIndicatorMount::applyState(Mode mode, bool active)
{
    m_mode = mode;
    if (!active) {
        // Forgetting the mode makes the next session a first appearance again, so only a direct
        // switch between the modes is announced.
        m_announcedMode.reset();
        hidePanel();
        return;
    }
    // A first appearance is announced by what started the session.
    if (m_announcedMode && *m_announcedMode != mode)
        m_manager->announce(mode == Mode::dictating ? tr("Dictating") : tr("Recording"));
    m_announcedMode = mode;
    showPanel();
}

void RecordingIndicatorMount::showPanel()
{
    QWidget *window = noteWindow();
    // Not on screen yet: the window's showing updates again.
    if (!window || !window->isVisible() || !window->windowHandle())
        return;
    // The root view can end up in another window. The filter moves along, so that the former
    // window's moves no longer reposition the panel.
    if (window != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window;
        window->installEventFilter(this);
    }
    const bool existed = m_panel != nullptr;
    if (!m_panel) {
        m_panel = std::make_unique<StackPeekActionsPanel>();
        m_panel->setWindowTitle(QStringLiteral("Mirvo recording indicator"));
        m_pill = new RecordingIndicatorPill([this] { stopFromIndicator(); });
        m_panel->setContentView(m_pill);
    }
    if (m_pill->mode() != m_mode)
        m_pill->setMode(m_mode);
    m_panel->resize(int(RecordingIndicatorPlacement::panelWidth),
                    int(RecordingIndicatorPlacement::panelHeight));
    if (m_panel->attachedWindow() != window) {
        m_panel->detach();
        // Made clear and put in place before attaching, so nothing shows at full strength or in
        // the wrong spot ahead of the fade-in.
        if (!m_isVisible)
            m_panel->setAlpha(0);
        positionPanel();
        if (!m_manager->titleRailHub().environment().attachPanel(*m_panel, *window, true))
            qCInfo(lcWindows) << "the recording indicator could not be attached to its note";
    }
    // Needed for a panel that was still attached and skipped the block above: eventFilter() does
    // not follow the window while the indicator is hidden.
    positionPanel();
    // Already showing, for example after a change of mode: the panel comes to the front and its
    // fade is not restarted.
    if (existed && m_isVisible) {
        m_panel->orderFront();
        return;
    }
    m_panel->setAlpha(0);
    m_panel->orderFront();
    m_isVisible = true;
    qCInfo(lcWindows) << "recording indicator shown:"
                      << (m_mode == Mode::dictating ? "dictating" : "recording");
    fadeTo(1, 200, false);
}

void RecordingIndicatorMount::hidePanel()
{
    // Returns only when nothing is left to hide. A second call during the fade-out passes and
    // fades on from the current alpha.
    if (!m_isVisible && (!m_panel || !m_panel->isVisible()))
        return;
    m_isVisible = false;
    qCInfo(lcWindows) << "recording indicator hidden";
    fadeTo(0, 160, true);
}

void RecordingIndicatorMount::fadeTo(double alpha, int milliseconds, bool hideAfter)
{
    // Made with the first fade: most notes are never recorded into.
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            if (m_panel)
                m_panel->setAlpha(value.toDouble());
        });
    }
    m_fade->stop();
    // The last fade's end handler has to go, or handlers would pile up and one left from a
    // fade-out would set the alpha to 0 at the end of a fade-in.
    disconnect(m_fade, &QVariantAnimation::finished, this, nullptr);
    const auto done = [this, alpha, hideAfter] {
        if (!m_panel)
            return;
        m_panel->setAlpha(alpha);
        // A show during the fade-out keeps the panel.
        if (hideAfter && !m_isVisible) {
            m_panel->detach();
            m_panel->orderOut();
            m_panel->setAlpha(1);
        }
    };
    if (AccessibilitySettings::reduceMotion()) {
        done();
        return;
    }
    // Starts from the present alpha, so hiding a panel that has only reached 0.6 runs from 0.6 to
    // 0 without a jump.
    m_fade->setStartValue(m_panel ? m_panel->alpha() : alpha);
    m_fade->setEndValue(alpha);
    m_fade->setDuration(milliseconds);
    m_fade->setEasingCurve(hideAfter ? QEasingCurve::InQuad : QEasingCurve::OutQuad);
    connect(m_fade, &QVariantAnimation::finished, this, done);
    m_fade->start();
}

void RecordingIndicatorMount::positionPanel()
{
    QWidget *window = noteWindow();
    if (!window || !m_panel || !m_manager)
        return;
    std::optional<ScreenInfo> screen =
        m_manager->room<NoteWindowScreens>().noteWindowScreen(m_noteID);
    // A note without a screen of its own uses the main one; if that is missing too, the frame is
    // computed without a visible area.
    if (!screen)
        screen = m_manager->room<NoteWindowScreens>().mainScreen();
    m_panel->setFrame(RecordingIndicatorPlacement::panelFrame(
        NoteFlightWindow::of(window)->frame(),
        screen ? std::optional(screen->visibleFrame) : std::nullopt));
}

void RecordingIndicatorMount::stopFromIndicator()
{
    if (!m_manager)
        return;
    // The mode of the moment of the click.
    if (m_mode == Mode::recording)
        m_manager->room<VoiceMemos>().stopVoiceRecording();
    else
        m_manager->room<NoteDictation>().stopDictation();
}

bool RecordingIndicatorMount::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && m_isVisible &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        positionPanel();
    // Catches a session that began while the window was hidden, when showPanel() returned early.
    if (watched == m_rootView && event->type() == QEvent::Show)
        update();
    // Events are only observed here, so the watched widgets still receive them.
    return QObject::eventFilter(watched, event);
}
