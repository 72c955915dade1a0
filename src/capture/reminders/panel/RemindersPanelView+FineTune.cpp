/*
 * Switches the panel between its compact rows and its fine-tune rows, and handles the sound and
 * repeat choices. Closing runs in steps: the details fade out, the rows swap, and a queued call
 * fades the details in again. m_isCollapsingDetails marks that span, blocks another toggle and
 * makes the details ignore the mouse.
 */
#include "capture/reminders/panel/RemindersPanelView.h"

#include "capture/reminders/panel/ReminderFineTuneSection.h"
#include "capture/reminders/panel/UpcomingRemindersSection.h"
#include "model/reminders/ReminderPanelRules.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/ScheduledTween.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtCore/QMetaObject>
#include <QtWidgets/QAbstractButton>

namespace {

constexpr double detailsFadeOutSeconds = 0.08;
constexpr double detailsFadeInSeconds = 0.16;

} // namespace

void RemindersPanelView::setShowsFineTune(bool shows)
{
    if (!shows && m_isHandoff)
        return;
    // Read before the visibility changes, so the draft is adjusted only on a real opening and the
    // fade back is queued only on a real closing.
    const bool was = showsFineTune();
    if (shows && !was)
        m_draft = ReminderPanelRules::fixedForFineTune(m_draft, m_now, m_calendar);
    m_fineTune->setVisible(shows);
    m_compact->setVisible(!shows);
    refresh();
    // The details fade back in on the next turn, once the rows have closed.
    if (was && !shows && m_isCollapsingDetails)
        QMetaObject::invokeMethod(this, [this] { restoreDetails(); }, Qt::QueuedConnection);
}

bool RemindersPanelView::showsFineTune() const
{
    // Asks whether the rows would show if the view did, so the answer is right even before the
    // panel is on screen, as in the constructor's refresh.
    return m_fineTune->isVisibleTo(this);
}

void RemindersPanelView::toggleFineTune()
{
    if (showsFineTune())
        collapseFineTune();
    else
        expandFineTune();
}

void RemindersPanelView::expandFineTune()
{
    if (m_isCollapsingDetails)
        return;
    setShowsFineTune(true);
}

void RemindersPanelView::collapseFineTune()
{
    if (m_isHandoff || m_isCollapsingDetails)
        return;
    if (AccessibilitySettings::reduceMotion()) {
        setShowsFineTune(false);
        return;
    }
    m_isCollapsingDetails = true;
    // Applies the unchanged opacity once more so that the flag just set takes effect on mouse
    // input before the first fade step.
    setDetailsOpacity(m_detailsOpacity);
    m_detailsFade->start(m_detailsOpacity, 0, detailsFadeOutSeconds, QEasingCurve::OutCubic,
                         [this] {
                             // hideEvent clears the flag, and a collapse it ended must not swap
                             // the rows.
                             if (m_isCollapsingDetails)
                                 setShowsFineTune(false);
                         });
}

void RemindersPanelView::restoreDetails()
{
    if (m_isCollapsingDetails)
        m_detailsFade->start(m_detailsOpacity, 1, detailsFadeInSeconds, QEasingCurve::OutCubic);
    m_isCollapsingDetails = false;
    // With the flag now cleared, this call gives the details their clicks back while they are
    // still fading in.
    setDetailsOpacity(m_detailsOpacity);
}

void RemindersPanelView::setDetailsOpacity(double opacity)
{
    m_detailsOpacity = opacity;
    // While they fade out the details take no clicks.
    for (QWidget *faded : {m_details, m_actionRow, static_cast<QWidget *>(m_upcoming)}) {
        WidgetOpacity::set(*faded, opacity);
        faded->setAttribute(Qt::WA_TransparentForMouseEvents, m_isCollapsingDetails);
    }
}

// A panel hidden in mid-fade would otherwise come back with dim details that take no clicks.
void RemindersPanelView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_detailsFade->stop();
    m_isCollapsingDetails = false;
    setDetailsOpacity(1);
}

void RemindersPanelView::selectSound(ReminderSound sound)
{
    m_draft.sound = sound;
    if (sound != ReminderSound::none)
        m_services.previewReminderSound(sound);
    refresh();
}

void RemindersPanelView::chooseRepeat(ReminderRepeatChoices::Choice choice)
{
    m_draft = ReminderRepeatChoices::applied(m_draft, choice, m_now, m_calendar);
    refresh();
}
