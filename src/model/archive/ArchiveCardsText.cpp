/*
 * Writes the card-like objects, footnotes and reminders of a note as labelled text blocks. One
 * entry function takes the kinds in a fixed order and hands their lists to a shared template,
 * which skips an empty list, starts a block with its label and lets a per-kind function or lambda
 * add the lines. These helpers append to the list they are given, so the call order alone decides
 * the order of the blocks. Footnotes build their block themselves, as they are filtered and
 * numbered first.
 */
#include "model/archive/ArchiveObjectBlocks.h"
#include "model/archive/ArchiveTextHelpers.h"
#include "model/inline/InlineFootnote.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/cards/CardTimeTexts.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ArchiveObjectBlocks {

namespace {

// The shortest text that reads back to the same double, always with a fraction or an
// exponent: 3.0, 2.5, 1e-05.
QString progressValueText(double value)
{
    // Infinities and NaN are named here, ahead of the range test and the added ".0", which suit
    // finite numbers alone.
    if (!std::isfinite(value))
        return std::isnan(value) ? u"nan"_s : value < 0 ? u"-inf"_s : u"inf"_s;
    const double magnitude = std::abs(value);
    // Fixed notation serves zero and magnitudes from 0.0001 up to, but not including, 2^53; the
    // rest go to scientific, so 0.00001 becomes 1e-05. Within these bounds the fixed digits stay
    // well under the 64 characters of the buffer.
    const bool plain = value == 0 || (magnitude >= 1e-4 && magnitude < 9007199254740992.0);
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, error == std::errc() ? end - buffer : 0);
    // to_chars writes 3.0 as "3", so the fraction is added here; scientific text already has its
    // exponent.
    if (plain && !text.contains(u'.'))
        text += u".0"_s;
    return text;
}

QString percentText(double part, double whole)
{
    // The negated test catches a NaN target along with zero and negative ones, before the
    // division.
    if (!(whole > 0))
        return u"0"_s;
    // Negative progress counts as 0, while progress past the target is not capped: 3 of 2 gives
    // 150.
    return archiveRoundedText(std::max(part / whole, 0.0) * 100);
}

void appendProgressEntry(const FloatingProgress &progress, QStringList &lines)
{
    QString line = archiveBulletPrefix + titleOr(progress.title, u"Progress"_s) + u": "_s +
                   progressValueText(progress.current) + u" of "_s +
                   progressValueText(progress.target);
    if (progress.unit)
        line += u' ' + *progress.unit;
    lines.append(line + u" ("_s + percentText(progress.current, progress.target) + u"%)"_s);
}

void appendTimerEntry(const FloatingFocusTimer &timer, QStringList &lines)
{
    using Mode = FloatingFocusTimer::Mode;
    using Phase = FloatingFocusTimer::Phase;
    // Stays 0 for the stopwatch, which sets no length below, so its entry shows zero minutes.
    double seconds = 0;
    QString mode;
    switch (timer.mode) {
    case Mode::focus:
        mode = u"focus"_s;
        // In focus mode the phase picks which duration is written: a focus duration of 1500
        // seconds gives 25 minutes.
        seconds = timer.phase == Phase::shortBreak  ? timer.shortBreakDuration
                  : timer.phase == Phase::longBreak ? timer.longBreakDuration
                                                    : timer.focusDuration;
        break;
    case Mode::timer:
        mode = u"timer"_s;
        seconds = timer.timerDuration;
        break;
    case Mode::stopwatch:
        mode = u"stopwatch"_s;
        break;
    }
    lines.append(archiveBulletPrefix + titleOr(timer.title, u"Timer"_s) + u": "_s +
                 archiveRoundedText(seconds / 60) + u" min ("_s + mode + u')');
}

QString recurrenceText(const NoteReminderRecurrence &recurrence)
{
    using Kind = NoteReminderRecurrence::Kind;
    const QString count = QString::number(recurrence.interval);
    switch (recurrence.kind) {
    case Kind::minutes: return u"every "_s + count + u" minute(s)"_s;
    case Kind::hours: return u"every "_s + count + u" hour(s)"_s;
    case Kind::days: return u"every "_s + count + u" day(s)"_s;
    case Kind::weekdays: {
        QStringList days;
        // Days are written as their stored numbers, so 2 and 4 give "weekdays 2, 4"; the interval
        // plays no part in this kind.
        for (const qint64 day : recurrence.weekdays)
            days.append(QString::number(day));
        return u"weekdays "_s + days.join(u", "_s);
    }
    }
    return {};
}

void appendReminderEntry(const NoteReminder &reminder, QStringList &lines)
{
    QStringList parts{reminder.isEnabled ? u"enabled"_s : u"silenced"_s};
    if (reminder.recurrence)
        parts.append(recurrenceText(*reminder.recurrence));
    parts.append(u"sound "_s + Enums::rawValue(reminder.sound));
    if (reminder.anchor)
        parts.append(u"target "_s + reminderAnchorKindLabel(reminder.anchor->kind));
    // Converting to UTC first makes the written moment independent of the machine's time zone.
    QString line = archiveBulletPrefix +
                   reminder.nextFireDate.toQDateTime().toUTC().toString(Qt::ISODateWithMs) +
                   u" ["_s + parts.join(u"; "_s) + u']';
    // Line breaks in the preview become spaces, so the reminder stays on one line.
    if (const auto preview = TextCharacters::trimmedOrNone(reminder.anchorTextPreview))
        line += u": "_s + QString(*preview).replace(u'\n', u' ');
    lines.append(line);
}

void appendFootnoteBlock(const NoteRecord &note, QStringList &blocks)
{
    // Blank footnotes are dropped before numbering: of three with a blank second one, the others
    // become 1 and 2. The unchecked dereference below also relies on this filter, as trimmedOrNone
    // has no value for blank text.
    const QList<InlineFootnote> footnotes = nonBlankFootnotes(note.inlineFootnotes);
    if (footnotes.isEmpty())
        return;
    QStringList lines{u"Footnotes:"_s};
    // Further lines of a footnote are indented by five spaces, the width of "  1. ", to stand
    // under its text.
    for (qsizetype i = 0; i < footnotes.size(); ++i)
        lines.append(u"  "_s + QString::number(i + 1) + u". "_s +
                     TextCharacters::trimmedOrNone(footnotes.at(i).text)->replace(u'\n', u"\n     "_s));
    blocks.append(lines.join(u'\n'));
}

} // namespace

void appendCardBlocks(const NoteRecord &note, QStringList &blocks)
{
    appendKindBlock(blocks, u"Counters:", note.floatingClickers,
                    [](const FloatingClicker &clicker, QStringList &lines) {
                        // Goal and step are optional parts: a count of 7 with goal 10 and step 2
                        // reads "7 of 10 (step 2)", and a step of 1 is left out.
                        QString line = archiveBulletPrefix + titleOr(clicker.title, u"Clicker"_s) +
                                       u": "_s + QString::number(clicker.count);
                        if (clicker.goal)
                            line += u" of "_s + QString::number(*clicker.goal);
                        if (clicker.step != 1)
                            line += u" (step "_s + QString::number(clicker.step) + u')';
                        lines.append(line);
                    });
    appendKindBlock(blocks, u"Progress:", note.floatingProgress, appendProgressEntry);
    appendKindBlock(blocks, u"Mind Maps:", note.floatingMindMaps,
                    [](const FloatingMindMap &map, QStringList &lines) {
                        lines.append(archiveBulletPrefix + titleOr(map.title, u"Mind Map"_s));
                        // Four more spaces set the map's outline below its bullet line.
                        for (const QString &line : map.outlineLines(u"  "_s))
                            lines.append(u"    "_s + line);
                    });
    appendKindBlock(blocks, u"Timers:", note.floatingFocusTimers, appendTimerEntry);
    appendKindBlock(blocks, u"Shortcuts:", note.floatingShortcuts,
                    [](const FloatingShortcut &shortcut, QStringList &lines) {
                        QString line = archiveBulletPrefix + titleOr(shortcut.name, u"Shortcut"_s);
                        // An empty folder name is treated like an absent one, which avoids a bare
                        // "()".
                        if (shortcut.folder && !shortcut.folder->isEmpty())
                            line += u" ("_s + *shortcut.folder + u')';
                        lines.append(line);
                    });
    appendKindBlock(blocks, u"Countdowns:", note.floatingCountdowns,
                    [](const FloatingCountdown &countdown, QStringList &lines) {
                        lines.append(archiveBulletPrefix +
                                     titleOr(countdown.title, u"Countdown"_s) + u": "_s +
                                     CardTimeTexts::current().targetDate(countdown.targetDate,
                                                                         false));
                    });
    appendFootnoteBlock(note, blocks);
    // Sorted in a copy, since the note is const; the stable sort keeps reminders with equal dates
    // in stored order.
    QList<NoteReminder> reminders = note.reminders;
    std::ranges::stable_sort(reminders, {}, &NoteReminder::nextFireDate);
    appendKindBlock(blocks, u"Reminders:", reminders, appendReminderEntry);
}

} // namespace ArchiveObjectBlocks
