#pragma once

#include "model/note/NoteReminder.h"
#include "model/values/Date.h"

#include <QtCore/QUuid>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class ReminderCalendar;
class ReminderDateTexts;
class ReminderPanelServices;
struct JotBarAccentPalette;

// The reminders panel's list of a note's reminders, soonest first: a header with their count
// and, for two or more, a menu pausing or resuming them all; a row for each of the first three
// (all of them, scrolling, once unfolded) with what it points at, when it fires, how it
// repeats and whether it is paused, and a menu to edit, pause, resume or delete it. The row
// under the pointer is highlighted 8 points beyond the list on either side, which the panel
// leaves room for. The rows are made again only when the reminders change; the clock moves
// their date phrases.
class UpcomingRemindersSection final : public QWidget
{
    Q_OBJECT
public:
    UpcomingRemindersSection(ReminderPanelServices &services, const QUuid &noteID,
                             const ReminderCalendar &calendar, const ReminderDateTexts &texts,
                             QWidget *parent = nullptr);

    // The reminders as stored now, seen at `now`.
    void refresh(const QList<NoteReminder> &sorted, Date now);
    bool showsAll() const { return m_showAll; }
    void toggleShowAll();
    // The row titles shown, in order, and their symbols.
    QStringList rowTitles() const;
    QStringList rowSymbols() const;
    // The pointer entered or left a row: leaving lets go only of the row it still holds.
    void setRowHover(bool hovering, const QUuid &reminderID);
    std::optional<QUuid> hoveredReminderID() const { return m_hoveredReminderID; }
    QColor rowFill(const QUuid &reminderID) const;
    // How far the rows' highlight reaches beyond the list on either side.
    static constexpr int highlightOverhang = 8;

Q_SIGNALS:
    void editRequested(const NoteReminder &reminder);
    void deleted(const QUuid &reminderID);
    void shapeChanged();

private:
    void rebuildRows();
    QWidget *makeRow(const NoteReminder &reminder);
    QString titleOf(const NoteReminder &reminder) const;
    QString symbolOf(const NoteReminder &reminder) const;

    ReminderPanelServices &m_services;
    QUuid m_noteID;
    const ReminderCalendar &m_calendar;
    const ReminderDateTexts &m_texts;
    QList<NoteReminder> m_reminders;
    Date m_now;
    bool m_showAll = false;
    std::optional<QUuid> m_hoveredReminderID;
    QColor m_accent;
    QColor m_hoverFill;
    QLabel *m_count = nullptr;
    QPushButton *m_manage = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_allRows = nullptr;
    QPushButton *m_toggle = nullptr;
    // Where each shown date phrase goes, and its date.
    QList<std::pair<std::function<void(const QString &)>, Date>> m_datePhrases;
};
