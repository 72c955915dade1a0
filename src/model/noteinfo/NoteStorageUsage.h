#pragma once

#include <QtCore/QString>

// A note's attachment storage against the per-note limit, as the Note Info face's bar and its
// texts show it. Counts past the limit fill the bar and leave "0 bytes" available; a negative
// total counts as none.
struct NoteStorageUsage
{
    static constexpr qint64 budgetBytes = 600'000'000;

    // 0 to 1, the bar's fill.
    double fraction = 0;
    // Whole percent, halves away from zero.
    int percentage = 0;
    QString usedText;
    QString capacityText;
    QString availableText;

    static NoteStorageUsage of(qint64 totalBytes);
    // "200 MB of 600 MB used".
    QString usageLine() const;
    // "33%".
    QString percentageText() const;
    // "400 MB available".
    QString availableLine() const;
};
