#pragma once

#include "model/reminders/ReminderRepeatChoices.h"
#include "model/values/Date.h"
#include "platform/time/ScheduledWork.h"
#include "windows/services/ReminderPanelServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>
#include <utility>

class QAbstractButton;
class QLabel;
class QPushButton;
class QVBoxLayout;
class ReminderCalendar;
class ReminderDateTexts;
class ReminderFineTuneSection;
class ScheduledTween;
class SettingMenuButton;
class DragHandle;
class KeyFocusRing;
class PanelActionButton;
class TimeStepperField;
class UpcomingRemindersSection;

// A note's reminder editor, the content of its reminders panel: a header, the hero naming the
// day, time and how far ahead the reminder fires, the four nudges, Cancel and Save. It edits
// one draft, new or of an existing reminder, for the whole note or for the anchor it was
// opened for, and follows the clock once a second. Arrows move a keyboard focus over six stops
// (the hero, the nudges, Save) and Return acts on it; saving goes to the note's services and
// closes the panel when it was opened for an anchor or an edit. It reports the height its
// content needs.
class RemindersPanelView final : public QWidget
{
    Q_OBJECT
public:
    RemindersPanelView(ReminderPanelServices &services, const ReminderPanelRequest &request,
                       QWidget *parent = nullptr);
    RemindersPanelView(ReminderPanelServices &services, const ReminderPanelRequest &request,
                       const ReminderCalendar &calendar, const ReminderDateTexts &texts,
                       QWidget *parent = nullptr);
    ~RemindersPanelView() override;

    // Always true: every routed key is the panel's.
    bool handleKeyCommand(ReminderPanelKeyCommand command);
    bool canSave() const;
    void save();
    void cancel();
    void nudge(qint64 seconds);

    // While the early-morning question is open: today's and tomorrow's reading of the time.
    const std::optional<std::pair<Date, Date>> &pendingEarlyMorningChoice() const
    {
        return m_pendingEarlyMorningChoice;
    }
    const ReminderDraft &draft() const { return m_draft; }
    std::optional<int> keyFocus() const { return m_keyFocus; }
    Date now() const { return m_now; }
    bool closesAfterSave() const;
    // No anchor, no edit, no hand-off, and reminders to list.
    bool showsUpcomingSection() const;
    UpcomingRemindersSection *upcomingSection() const { return m_upcoming; }
    std::optional<QUuid> editingReminderID() const { return m_editingReminderID; }
    // Puts a listed reminder into the editor; the list hides while it is edited.
    void beginEditing(const NoteReminder &reminder);
    // Out of editing, with a fresh draft.
    void startNewDraft();
    // What the time fields write: the draft at that date.
    void setScheduleTime(Date time);
    // What the calendar writes: the draft on that day.
    void setScheduleDate(Date day);
    TimeStepperField *heroTimeField() const { return m_time; }
    // The fine-tune rows in place of the nudges; the hero's day and chevron open and close
    // them. Opening fixes a one-time relative draft at its date.
    void setShowsFineTune(bool shows);
    bool showsFineTune() const;
    void toggleFineTune();
    void expandFineTune();
    // Fades the details out over 0.08 s, closes the rows, then fades the details back in over
    // 0.16 s; at once with Reduce Motion. A hand-off keeps its rows.
    void collapseFineTune();
    bool isCollapsingDetails() const { return m_isCollapsingDetails; }
    double detailsOpacity() const { return m_detailsOpacity; }
    // Stores the sound and plays it once unless it is silence.
    void selectSound(ReminderSound sound);
    void chooseRepeat(ReminderRepeatChoices::Choice choice);
    SettingMenuButton *compactRepeatButton() const { return m_compactRepeat; }
    QAbstractButton *fineTuneChevron() const { return m_chevron; }
    // Behind the content: a drag on the panel's background moves the note.
    DragHandle *noteDragHandle() const { return m_dragHandle; }
    ReminderFineTuneSection *fineTuneSection() const { return m_fineTune; }
    QPushButton *heroDayButton() const { return m_dayWord; }
    QWidget *heroCard() const { return m_hero; }
    bool isHeroHovered() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void build();
    void buildNoteDrag();
    void restoreDetails();
    void setDetailsOpacity(double opacity);
    void tick();
    void refresh();
    void reportContentHeight();
    // Asks whether an early-morning time means today or tomorrow; only a time still ahead is
    // offered for today.
    void askEarlyMorningChoice(const std::pair<Date, Date> &candidates);
    void saveAndReset(std::optional<Date> fireDate);
    // After every save attempt of a new reminder: the fine-tune rows close.
    void finishSaveAttempt();
    // Adds or changes the reminder; false when nothing was saved.
    bool commitDraft(std::optional<Date> fireDate);
    void closePanel();

    ReminderPanelServices &m_services;
    const ReminderCalendar &m_calendar;
    const ReminderDateTexts &m_texts;
    QUuid m_noteID;
    std::optional<ReminderAnchorContext> m_anchorContext;
    std::optional<QUuid> m_editingReminderID;
    std::shared_ptr<ReminderPanelKeyRouter> m_keyRouter;
    std::function<void(double)> m_onContentHeightChange;
    bool m_isHandoff;
    ReminderDraft m_draft;
    Date m_now;
    std::optional<int> m_keyFocus;
    std::optional<std::pair<Date, Date>> m_pendingEarlyMorningChoice;
    std::optional<double> m_reportedHeight;
    ScheduledWork m_tick;
    bool m_isCollapsingDetails = false;
    double m_detailsOpacity = 1;
    ScheduledTween *m_detailsFade = nullptr;
    std::optional<Point> m_noteDragStartOrigin;

    QVBoxLayout *m_layout = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_dayWord = nullptr;
    TimeStepperField *m_time = nullptr;
    QLabel *m_due = nullptr;
    QWidget *m_hero = nullptr;
    ReminderFineTuneSection *m_fineTune = nullptr;
    QWidget *m_details = nullptr;
    QWidget *m_compact = nullptr;
    SettingMenuButton *m_compactRepeat = nullptr;
    QAbstractButton *m_chevron = nullptr;
    QWidget *m_actionRow = nullptr;
    DragHandle *m_dragHandle = nullptr;
    QList<KeyFocusRing *> m_nudgeRings;
    KeyFocusRing *m_heroRing = nullptr;
    KeyFocusRing *m_saveRing = nullptr;
    PanelActionButton *m_cancel = nullptr;
    PanelActionButton *m_save = nullptr;
    UpcomingRemindersSection *m_upcoming = nullptr;
};
