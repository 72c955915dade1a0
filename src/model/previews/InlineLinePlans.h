#pragma once

#include "model/previews/fan/FanInlinePreviews.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// Where a card's inline reminders and tallies stand in its lines, found by their written text.
// Positions are UTF-16 positions; searches are literal and case-sensitive. Pure.
namespace InlineLinePlans {

// A reminder or tally still to be placed: `key` breaks ties between equal starts.
struct PendingToken
{
    int key = 0;
    FanInlineReminderLinePlan::Part part;
    QString needle;
};

// One plan per line, in line order. Each reminder and tally is placed at most once, at its
// first occurrence after the ones placed before it; the rest stay unplaced.
QList<FanInlineReminderLinePlan>
makeInlineLinePlans(const QStringList &lines, const QList<FanInlineReminderPreview> &reminders,
                    const QList<FanInlineTallyPreview> &tallies);

// Cuts one line into parts, never none, removing the tokens it places from `pending`.
QList<FanInlineReminderLinePlan::Part> splitLineIntoParts(const QString &line,
                                                          QList<PendingToken> &pending);

} // namespace InlineLinePlans
