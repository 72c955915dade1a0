#include "library/fullpicture/FullPictureDictationIndicator.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/chips/RecordingIndicatorPill.h"
#include "windows/services/FullPictureCardActions.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QRectF>

#include <algorithm>

FullPictureDictationIndicator::FullPictureDictationIndicator(FullPictureCardActions &actions,
                                                             Scheduler &scheduler, QWidget &card)
    : QObject(&card), m_actions(actions),
      m_button(new RecordingIndicatorPill([&actions] { actions.stopDictationFromCard(); }, &card,
                                          RecordingIndicatorPill::compactLook)),
      m_scheduler(scheduler)
{
    m_button->setMode(RecordingIndicatorPill::Mode::dictating);
    m_button->hide();
    actions.observeDictation(this, [this] { refresh(); });
}

void FullPictureDictationIndicator::setNoteID(const QUuid &noteID)
{
    m_noteID = noteID;
    refresh();
}

void FullPictureDictationIndicator::place(const QRectF &cardRect, double inset)
{
    m_button->move(int(cardRect.right() - inset - m_button->width()), int(cardRect.top() + inset));
}

void FullPictureDictationIndicator::refresh()
{
    const bool shown = !m_noteID.isNull() && m_actions.dictatingNoteID() == m_noteID;
    if (shown != m_shown)
        transition(shown);
    if (shown)
        m_button->raise();
}

void FullPictureDictationIndicator::transition(bool in)
{
    m_shown = in;
    m_motion.stop();
    if (AccessibilitySettings::reduceMotion()) {
        // A plain fade: no growing or shrinking.
        applyPresence(in ? 1 : 0);
        m_button->setVisible(in);
        return;
    }
    applyPresence(m_presence);
    m_button->show();
    QEasingCurve ease(QEasingCurve::BezierSpline);
    ease.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    const double from = m_presence;
    const double to = in ? 1 : 0;
    m_motion.start(m_scheduler, [this, ease, from, to](int ticks) {
        const double fraction = std::min(1.0, FrameTicker::elapsedSeconds(ticks) / motionSeconds);
        applyPresence(from + (to - from) * ease.valueForProgress(fraction));
        if (fraction < 1)
            return true;
        if (to == 0)
            m_button->hide();
        return false;
    });
}

void FullPictureDictationIndicator::applyPresence(double presence)
{
    m_presence = presence;
    const bool plain = AccessibilitySettings::reduceMotion();
    m_button->setPresence(plain ? 1 : 0.9 + 0.1 * presence, presence);
}
