/*
 * Handles the body text of a note card in three separate, stateless steps: making soft wraps hard,
 * cutting a text part out of a line's attributed paragraph, and finding the first laid-out line at
 * or below a height. Positions passed in and out are UTF-16 indexes. The cutting measures in
 * grapheme clusters through the unnamed namespace's helpers, turns the counts into indexes on the
 * joined line, and falls back to plain text where paragraph and parts disagree.
 */
#include "model/previews/fan/FanFullPreview.h"

#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <algorithm>

FanCardTextLayout::LineBreaks FanCardTextLayout::insertingLineBreaks(const QString &text,
                                                                     QList<qsizetype> offsets)
{
    const qsizetype length = text.size();
    offsets.removeIf(
        [&](qsizetype at) { return at <= 0 || at >= length || text.at(at - 1) == u'\n'; });
    if (offsets.isEmpty())
        return {text, {}};
    // Equal offsets must stand side by side for std::unique, and the slices below need ascending
    // offsets or their lengths would turn negative. For "ab\ncd" with 0, 3, 4, 4 and 5 the filter
    // leaves 4 and 4, one 4 survives, and the result is "ab\nc\nd".
    std::ranges::sort(offsets);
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

namespace {

qsizetype characterCount(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    // The finder starts at index 0 and gives -1 once past the end, so this counts cluster ends and
    // yields 0 for empty text.
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

// How a part stands in the line's attributed paragraph.
QString partWrittenForm(const FanInlineReminderLinePlan::Part &part)
{
    if (const auto *text = std::get_if<QString>(&part))
        return *text;
    if (const auto *reminder = std::get_if<FanInlineReminderPreview>(&part))
        return reminder->displayText;
    return std::get<FanInlineTallyPreview>(part).writtenForm();
}

// The UTF-16 index `count` characters further on; none when the text ends first.
std::optional<qsizetype> advancedByCharacters(QTextBoundaryFinder &finder, qsizetype count)
{
    // The finder keeps its place between calls, so a second call measures on from where the first
    // stopped. A count of 0 returns that place unmoved.
    qsizetype at = finder.position();
    for (; count > 0; --count) {
        at = finder.toNextBoundary();
        if (at < 0)
            return std::nullopt;
    }
    return at;
}

} // namespace

AttributedText FanCardTextLayout::attributedTextPart(
    qsizetype index, const QList<FanInlineReminderLinePlan::Part> &parts,
    const std::optional<AttributedText> &paragraph)
{
    const auto *text =
        index >= 0 && index < parts.size() ? std::get_if<QString>(&parts.at(index)) : nullptr;
    if (!text)
        return {};
    const AttributedText plain(*text);
    if (!paragraph)
        return plain;
    // With the parts "Pay ", a tally of 3 and " left", the offset for index 2 is 4 + 5 = 9, and
    // the stretch cut from "Pay − 3 + left" is 9 to 14.
    qsizetype offset = 0;
    for (qsizetype before = 0; before < index; ++before)
        offset += characterCount(partWrittenForm(parts.at(before)));

    const QString &line = paragraph->text();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
    const std::optional<qsizetype> start = advancedByCharacters(finder, offset);
    const std::optional<qsizetype> end =
        start ? advancedByCharacters(finder, characterCount(*text)) : std::nullopt;
    if (!end)
        return plain;
    // Clusters counted part by part can differ from those of the joined line, as when a part
    // begins with a combining mark, so the cut is used only if it reads exactly as the part.
    AttributedText slice = paragraph->mid(*start, *end - *start);
    return slice.text() == *text ? slice : plain;
}

std::optional<qsizetype> FanCardTextLayout::lineStartAtOrBelow(const QTextDocument &document,
                                                               double yOffset, double threshold)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    if (!layout)
        return std::nullopt;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double blockTop = layout->blockBoundingRect(block).top() + yOffset;
        const QTextLayout *lines = block.layout();
        // A block laid out without lines counts as one line at its top.
        if (!lines || lines->lineCount() == 0) {
            if (blockTop >= threshold)
                return block.position();
            continue;
        }
        // Line tops are relative to their block. With a block top of 0, `yOffset` -30, `threshold`
        // 0 and lines at 0, 20 and 40, the third is the first to reach it, at -30 + 40 = 10.
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            if (blockTop + line.y() >= threshold)
                return block.position() + line.textStart();
        }
    }
    return std::nullopt;
}
