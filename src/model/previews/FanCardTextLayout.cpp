/*
 * Breaks a text at chosen character offsets, handing back the broken text with the offsets that
 * took effect.
 */
#include "model/previews/FanFullPreview.h"

#include <algorithm>

// Offsets count characters of `text` before anything is inserted, and the returned ones still do,
// sorted and without duplicates. "abcdef" with {4, 2, 2, 0} gives "ab\ncd\nef" and {2, 4}.
FanCardTextLayout::LineBreaks FanCardTextLayout::insertingLineBreaks(const QString &text,
                                                                     QList<qsizetype> offsets)
{
    const qsizetype length = text.size();
    // Drops offsets that would add an empty line at either end or right after a line feed. The
    // range tests come first because `at(at - 1)` needs a valid index.
    offsets.removeIf(
        [&](qsizetype at) { return at <= 0 || at >= length || text.at(at - 1) == u'\n'; });
    if (offsets.isEmpty())
        return {text, {}};
    std::ranges::sort(offsets);
    // `unique` removes only neighbouring duplicates, so the sort has to come before it.
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    QString broken;
    broken.reserve(length + offsets.size());
    qsizetype from = 0;
    for (qsizetype at : std::as_const(offsets)) {
        broken += QStringView(text).sliced(from, at - from);
        broken += u'\n';
        from = at;
    }
    broken += QStringView(text).sliced(from);
    return {broken, offsets};
}

AttributedText FanCardTextLayout::attributedTextPart(
    qsizetype index, const QList<FanInlineReminderLinePlan::Part> &parts,
    const std::optional<AttributedText> &paragraph)
{
    Q_UNUSED(index) Q_UNUSED(parts) Q_UNUSED(paragraph)
    return {}; // placeholder
}

std::optional<qsizetype> FanCardTextLayout::lineStartAtOrBelow(const QTextDocument &document,
                                                               double yOffset, double threshold)
{
    Q_UNUSED(document) Q_UNUSED(yOffset) Q_UNUSED(threshold)
    return std::nullopt; // placeholder
}
