/*
 * Shows a banner at the foot of a note window about the note's live microphone session, with a
 * button to extend it. Changes in recordings and dictation lead to refresh, which asks
 * MicSessionWarning what to show and slides the banner in or out; a tick each second repeats this
 * while the session lives. One number, m_presence, drives the whole slide: 0 is transparent and
 * below the edge, 1 is fully in place. Once mounted, the banner stays a child of the root view and
 * is merely hidden when idle.
 */
#include "windows/voice/MicSessionWarningBanner.h"

#include "model/voice/MicSessionWarning.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/opacity/WidgetOpacity.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/voice/DictationController.h"
#include "windows/voice/NoteDictation.h"
#include "windows/voice/VoiceMemos.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>

void MicSessionWarningBanner::mountOnFirstSession(NoteWindowManager &manager,
                                                  const QUuid &noteID, QWidget &rootView)
{
    // Runs on every signal, so the search among direct children keeps a second banner from being
    // made. The bare root pointer holds because root is also the context of the connections, which
    // end with it.
    const auto mountWhenLive = [manager = QPointer(&manager), noteID, root = &rootView] {
        if (!manager || root->findChild<MicSessionWarningBanner *>(QString(),
                                                                   Qt::FindDirectChildrenOnly))
            return;
        if (MicSessionWarning::hasLiveSession(noteID, manager->room<NoteDictation>().micSessions()))
            new MicSessionWarningBanner(*manager, noteID, *root);
    };
    const VoiceMemos &memos = manager.room<VoiceMemos>();
    connect(&memos, &VoiceMemos::activeRecordingNoteIDChanged, &rootView, mountWhenLive);
    connect(&memos, &VoiceMemos::voiceRecordingEndsAtChanged, &rootView, mountWhenLive);
    connect(&manager.room<NoteDictation>(), &NoteDictation::dictationChanged, &rootView,
            mountWhenLive);
    // A session may be live already when the window is set up, with no further signal to wait for.
    mountWhenLive();
}

MicSessionWarningBanner::MicSessionWarningBanner(NoteWindowManager &manager, const QUuid &noteID,
                                                 QWidget &rootView)
    : QWidget(&rootView), m_manager(&manager), m_noteID(noteID), m_icon(new QLabel(this)),
      m_text(new QLabel(this)), m_extend(new QPushButton(tr("Extend +1 hr"), this)),
      m_fade(new QGraphicsOpacityEffect(this)), m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("mic-session-warning"));
    m_grid->setContentsMargins(12, 9, 12, 9);
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(6);
    m_grid->setColumnStretch(1, 1);
    QFont font = m_text->font();
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    m_text->setFont(font);
    m_text->setStyleSheet(QStringLiteral("color: white;"));
    m_extend->setCursor(Qt::PointingHandCursor);
    m_extend->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; font-size: 11px; font-weight: 600; padding: 5px 10px;"
        " border-radius: 11px; background: rgba(255,255,255,0.18);"
        " border: 0.6px solid rgba(255,255,255,0.45); }"));
    connect(m_extend, &QPushButton::clicked, this, &MicSessionWarningBanner::extend);
    connect(&manager.room<VoiceMemos>(), &VoiceMemos::activeRecordingNoteIDChanged, this,
            &MicSessionWarningBanner::refresh);
    connect(&manager.room<VoiceMemos>(), &VoiceMemos::voiceRecordingEndsAtChanged, this,
            &MicSessionWarningBanner::refresh);
    connect(&manager.room<NoteDictation>(), &NoteDictation::dictationChanged, this,
            &MicSessionWarningBanner::refresh);
    m_fade->setOpacity(0);
    setGraphicsEffect(m_fade);
    // The banner is in no layout of the root view, so it learns of the root's new size through
    // this filter.
    rootView.installEventFilter(this);
    hide();
    // Comes last because it may present the banner at once, which needs the effect, the grid and
    // the hidden starting state.
    refresh();
}

QString MicSessionWarningBanner::text() const
{
    // Still drawn while it slides out, but no longer saying anything.
    return m_presented ? m_text->text() : QString();
}

void MicSessionWarningBanner::refresh()
{
    if (!m_manager)
        return;
    m_now = m_manager->scheduler().clock().now();
    const MicSessionWarning::Sessions sessions = m_manager->room<NoteDictation>().micSessions();
    const std::optional<MicSessionWarning::Snapshot> shown =
        MicSessionWarning::snapshot(m_noteID, sessions, m_now);
    if (shown) {
        // Remembered because extend and paintEvent need the kind between refreshes.
        m_dictation = shown->kind == MicSessionWarning::Kind::dictation;
        m_icon->setPixmap(SymbolRegistry::icon(m_dictation ? u"text.bubble" : u"waveform",
                                               QColor(255, 255, 255, 235), 12)
                              .pixmap(12, 12));
        m_text->setText(MicSessionWarning::text(*shown, m_now));
        m_text->setAccessibleName(m_text->text());
        // Placed on every refresh: a longer text may no longer fit in one row.
        place();
        if (!m_presented)
            present(true);
        raise();
        update();
    } else if (m_presented) {
        present(false);
    }
    // Idle notes are not redrawn every second.
    if (!MicSessionWarning::hasLiveSession(m_noteID, sessions))
        m_tick.cancel();
    else if (!m_tick.isPending())
        m_tick = m_manager->scheduler().schedule(Clock::seconds(1), this, [this] { tick(); });
}

// Goes on for as long as the session is live, whether or not the banner shows, so a warning that
// becomes due later is noticed.
void MicSessionWarningBanner::tick()
{
    // Emptied first, since refresh books the next tick only when none is pending.
    m_tick = {};
    refresh();
}

void MicSessionWarningBanner::extend()
{
    if (!m_manager)
        return;
    if (m_dictation)
        m_manager->room<NoteDictation>().dictation().extendSession();
    else
        m_manager->room<VoiceMemos>().extendVoiceRecording();
}

void MicSessionWarningBanner::present(bool in)
{
    // Set at the start of the slide, so text() falls silent at once on the way out and the next
    // refresh does not begin the same slide again.
    m_presented = in;
    if (!m_manager)
        return;
    // An earlier slide left running would keep overwriting the presence set below.
    m_motion.stop();
    if (AccessibilitySettings::reduceMotion()) {
        // A plain change of opacity, with no motion of its own.
        applyPresence(in ? 1 : 0);
        setVisible(in);
        return;
    }
    // Needed on the way in; on the way out the banner stays visible until the last step hides it.
    show();
    QEasingCurve ease(QEasingCurve::BezierSpline);
    ease.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    const double from = m_presence;
    const double to = in ? 1 : 0;
    // A reversal starts from where the banner is, so it never jumps.
    m_motion.start(m_manager->scheduler(), [this, ease, from, to](int ticks) {
        // Held at 1 so the last step lands exactly on the target. A slide in from 0.4 stands at
        // 0.7 halfway, where the curve gives 0.5.
        const double fraction = std::min(1.0, FrameTicker::elapsedSeconds(ticks) / motionSeconds);
        applyPresence(from + (to - from) * ease.valueForProgress(fraction));
        if (fraction < 1)
            return true;
        if (to == 0)
            hide();
        return false;
    });
}

void MicSessionWarningBanner::applyPresence(double presence)
{
    // Stored before place, which reads it to work out the offset.
    m_presence = presence;
    WidgetOpacity::setEffectOpacity(*m_fade, presence);
    place();
}

void MicSessionWarningBanner::arrange(int width)
{
    // Icon, text, at least 8 points of room and the button in one row where the whole text
    // fits; on a narrower note the button goes under the text, which may wrap.
    const QMargins margins = m_grid->contentsMargins();
    const int spacing = m_grid->horizontalSpacing();
    // Measured from the font and not from the label, whose size hint changes with wrapping; the
    // choice then does not depend on the arrangement now in use.
    const int oneRow = margins.left() + m_icon->sizeHint().width() + spacing +
                       QFontMetrics(m_text->font()).horizontalAdvance(m_text->text()) +
                       minimumGap + m_extend->sizeHint().width() + margins.right();
    const bool stacked = oneRow > width;
    // The grid is rebuilt only when it is still empty or the choice flips, as this runs on every
    // frame of a slide.
    if (m_grid->count() > 0 && stacked == m_stacked)
        return;
    m_stacked = stacked;
    // Leaving the layout neither deletes nor hides a widget; each gets a new cell below.
    for (QWidget *part : {static_cast<QWidget *>(m_icon), static_cast<QWidget *>(m_text),
                          static_cast<QWidget *>(m_extend)})
        m_grid->removeWidget(part);
    m_text->setWordWrap(stacked);
    // The margin is the difference between minimumGap and the grid's own spacing, so the two add
    // up to the gap counted in oneRow.
    m_text->setContentsMargins(0, 0, stacked ? 0 : minimumGap - spacing, 0);
    m_grid->addWidget(m_icon, 0, 0, stacked ? Qt::AlignTop : Qt::AlignVCenter);
    if (stacked) {
        m_grid->addWidget(m_text, 0, 1, 1, 2);
        m_grid->addWidget(m_extend, 1, 1, 1, 2, Qt::AlignRight);
    } else {
        m_grid->addWidget(m_text, 0, 1);
        m_grid->addWidget(m_extend, 0, 2);
    }
}

void MicSessionWarningBanner::place()
{
    const QWidget *root = parentWidget();
    const int width = root->width() - 2 * inset;
    // Must come before the height is taken, because stacking and wrapping decide it.
    arrange(width);
    const int height = m_grid->hasHeightForWidth() ? m_grid->totalHeightForWidth(width)
                                                   : sizeHint().height();
    // Out of the way it sits just below the root's bottom edge.
    const double travel = (1 - m_presence) * (height + inset);
    // In a root 400 high, with a height of 40 and an inset of 10, the top edge is at 350 for
    // presence 1, 375 for 0.5 and 400 for 0.
    setGeometry(inset, root->height() - inset - height + qRound(travel), width, height);
}

bool MicSessionWarningBanner::eventFilter(QObject *watched, QEvent *event)
{
    // A hidden banner can wait, since refresh places it before presenting it.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QWidget::eventFilter(watched, event);
}

void MicSessionWarningBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the outline's stroke is not cut off at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Blue for dictation, red for a voice recording.
    QColor fill =
        m_dictation ? QColor::fromRgbF(0.18f, 0.42f, 0.78f) : QColor::fromRgbF(0.78f, 0.2f, 0.2f);
    fill.setAlphaF(0.94f);
    QPainterPath shape;
    shape.addRoundedRect(box, 10, 10);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(QColor(255, 255, 255, 46), 0.7));
    painter.drawPath(shape);
}
