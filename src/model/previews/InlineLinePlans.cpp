/*
 * Finds the written form of each reminder and tally in the lines of a card and cuts the lines
 * around them. All lines draw on one list of pending tokens, from which a token is removed once
 * placed, so it appears at most once in the whole text. Lines must therefore be handled top to
 * bottom.
 */
#include "model/previews/InlineLinePlans.h"

namespace InlineLinePlans {

namespace {

// Reminders first, then tallies, so every reminder wins a tie with a tally.
QList<PendingToken> pendingTokens(const QList<FanInlineReminderPreview> &reminders,
                                  const QList<FanInlineTallyPreview> &tallies)
{
    QList<PendingToken> pending;
    pending.reserve(reminders.size() + tallies.size());
    int key = 0;
    for (const FanInlineReminderPreview &reminder : reminders)
        pending.append({key++, reminder, reminder.displayText});
    for (const FanInlineTallyPreview &tally : tallies)
        pending.append({key++, tally, tally.writtenForm()});
    return pending;
}

struct Match
{
    qsizetype token = -1; // index in the pending list
    qsizetype start = 0;
    qsizetype end = 0;
};

// The pending token found first from `from`, the smaller key on an equal start.
Match firstMatch(const QString &line, qsizetype from, const QList<PendingToken> &pending)
{
    Match best;
    for (qsizetype i = 0; i < pending.size(); ++i) {
        const PendingToken &token = pending.at(i);
        // `indexOf` finds an empty needle right at `from`, which would place the token without
        // using up any text.
        if (token.needle.isEmpty())
            continue;
        const qsizetype start = line.indexOf(token.needle, from, Qt::CaseSensitive);
        if (start < 0)
            continue;
        // The earliest start wins whatever the length of the needle; on equal starts the smaller
        // key does, not the longer text.
        if (best.token < 0 || start < best.start ||
            (start == best.start && token.key < pending.at(best.token).key))
            best = {i, start, start + token.needle.size()};
    }
    return best;
}

} // namespace

QList<FanInlineReminderLinePlan>
makeInlineLinePlans(const QStringList &lines, const QList<FanInlineReminderPreview> &reminders,
                    const QList<FanInlineTallyPreview> &tallies)
{
    // Two reminders with the same text take its first and second occurrence, in list order, even
    // when these are on different lines.
    QList<PendingToken> pending = pendingTokens(reminders, tallies);
    QList<FanInlineReminderLinePlan> plans;
    plans.reserve(lines.size());
    for (qsizetype k = 0; k < lines.size(); ++k)
        plans.append({int(k), splitLineIntoParts(lines.at(k), pending)});
    return plans;
}

QList<FanInlineReminderLinePlan::Part> splitLineIntoParts(const QString &line,
                                                          QList<PendingToken> &pending)
{
    // The loop would add nothing for an empty line; this way its plan still has one part.
    if (line.isEmpty())
        return {QString()};
    QList<FanInlineReminderLinePlan::Part> parts;
    qsizetype position = 0;
    // "Call 9 AM now" with a reminder "9 AM" gives "Call ", the reminder and " now". Every turn
    // returns or moves past a needle that is not empty, so the loop ends. A line that ends in a
    // token gets no empty text after it.
    while (position < line.size()) {
        const Match match = firstMatch(line, position, pending);
        if (match.token < 0) {
            parts.append(line.sliced(position));
            return parts;
        }
        if (match.start > position)
            parts.append(line.sliced(position, match.start - position));
        // The match's index is good only until this removal; the next turn searches the shortened
        // list anew.
        parts.append(pending.takeAt(match.token).part);
        position = match.end;
    }
    return parts;
}

} // namespace InlineLinePlans
