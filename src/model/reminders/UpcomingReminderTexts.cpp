/*
 * Supplies the pieces of a list of upcoming reminders: the ordered and folded rows, the label of
 * the fold toggle, and a row's date, repetition and symbol. visible only cuts off the front of the
 * list, so sorted has to run first for the soonest ones to remain. Both visible and the toggle
 * label use foldedRowCount, which makes the shown rows and the announced rest add up. The
 * translated words are looked up under the "RemindersPanelView" context, so changing that name or
 * a source text loses its translation.
 */
#include "model/reminders/UpcomingReminderTexts.h"

#include "model/note/NoteReminder.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/reminders/ReminderDraft.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <algorithm>

namespace UpcomingReminderTexts {

// Sorts its own copy, so the caller's list keeps its order. Silenced reminders are neither dropped
// nor moved to the end.
QList<NoteReminder> sorted(QList<NoteReminder> reminders)
{
    std::stable_sort(reminders.begin(), reminders.end(),
                     [](const NoteReminder &a, const NoteReminder &b) {
                         return a.nextFireDate < b.nextFireDate;
                     });
    return reminders;
}

QList<NoteReminder> visible(const QList<NoteReminder> &sorted, bool showAll)
{
    // The size test also protects first(), which must not be asked for more elements than there
    // are.
    if (showAll || sorted.size() <= foldedRowCount)
        return sorted;
    return sorted.first(foldedRowCount);
}

QString showAllToggleLabel(qsizetype count, bool showAll)
{
    if (showAll)
        return QCoreApplication::translate("RemindersPanelView", "Show less");
    // `count` is the size of the whole list, not of the hidden part: 5 gives "2 more…". With three
    // or fewer the number would be zero or negative, so the label suits only longer lists.
    return QCoreApplication::translate("RemindersPanelView", "%1 more…")
        .arg(qint64(count - foldedRowCount));
}

QString datePhrase(Date date, Date now, const ReminderDateTexts &texts)
{
    const QString time = texts.time(date);
    const qint64 days = texts.daysFrom(now, date);
    if (days == 0)
        return QCoreApplication::translate("RemindersPanelView", "Today at %1").arg(time);
    if (days == 1)
        return QCoreApplication::translate("RemindersPanelView", "Tomorrow at %1").arg(time);
    // The year is spelled out only when it differs from that of `now`. Tomorrow is handled
    // earlier, so on December 31 the next day still reads "Tomorrow".
    const QString day = texts.isSameYear(now, date) ? texts.weekdayMonthDay(date)
                                                    : texts.monthDayYear(date);
    return QCoreApplication::translate("RemindersPanelView", "%1 at %2").arg(day, time);
}

QString repeatSummary(const NoteReminderRecurrence &recurrence, const ReminderCalendar &calendar)
{
    if (recurrence.kind == NoteReminderRecurrence::Kind::weekdays) {
        // Working days are what the weekend leaves of the days 1 to 7, so with a Friday and
        // Saturday weekend, Sunday to Thursday reads "Weekdays". The weekend's numbers and the
        // recurrence's must follow the same numbering.
        const QSet<int> weekend = ReminderDraft::weekendWeekdays(calendar);
        QSet<int> working;
        for (int day = 1; day <= 7; ++day)
            if (!weekend.contains(day))
                working.insert(day);
        const QList<qint64> &days = recurrence.weekdays;
        // Comparing sets makes the order of the stored days and any duplicates irrelevant.
        const QSet<int> chosen(days.cbegin(), days.cend());
        // Without weekend days `working` holds all seven, and a choice of every day would read
        // "Weekdays"; the first test prevents that.
        if (!weekend.isEmpty() && chosen == working)
            return QCoreApplication::translate("RemindersPanelView", "Weekdays");
    }
    const QString text = recurrence.displayText();
    // first(1) and sliced(1) below need at least one character.
    if (text.isEmpty())
        return text;
    return QLocale().toUpper(text.first(1)) + text.sliced(1);
}

QString rowSymbol(const NoteReminder &reminder, bool anchorIsAudioOnlyVideo)
{
    using Kind = ReminderAnchor::Kind;
    // Tested before the anchor, so a silenced reminder shows the bell whatever it points at.
    if (!reminder.isEnabled)
        return QStringLiteral("bell.slash");
    if (!reminder.anchor)
        return QStringLiteral("note.text");
    // There is no default label, so a compiler that checks enum switches can report a kind without
    // a symbol; the return below the switch covers values outside the enum.
    switch (reminder.anchor->kind) {
    case Kind::textRange:
        return QStringLiteral("text.cursor");
    case Kind::floatingImage:
        return QStringLiteral("photo");
    case Kind::floatingTable:
        return QStringLiteral("tablecells");
    case Kind::floatingChecklist:
        return QStringLiteral("checklist");
    case Kind::floatingChecklistItem:
        return QStringLiteral("checkmark.circle");
    case Kind::floatingDivider:
        return QStringLiteral("minus");
    case Kind::floatingTextBox:
        return QStringLiteral("text.bubble");
    case Kind::floatingCodeBlock:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case Kind::floatingVideo:
        // The caller has to find out whether the video has only sound; for other kinds the flag
        // has no effect.
        return anchorIsAudioOnlyVideo ? QStringLiteral("waveform")
                                      : QStringLiteral("play.rectangle");
    case Kind::floatingFile:
        return QStringLiteral("doc");
    case Kind::floatingNoteReference:
        return QStringLiteral("note.text");
    case Kind::floatingFolderShortcut:
        return QStringLiteral("folder");
    case Kind::floatingLinkPreview:
        return QStringLiteral("link");
    case Kind::floatingContactCard:
        return QStringLiteral("person.crop.circle");
    }
    return QStringLiteral("note.text");
}

} // namespace UpcomingReminderTexts
