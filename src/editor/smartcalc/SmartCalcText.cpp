/*
 * Reads live-result marks from the text view's document without changing it: one function rebuilds
 * the whole text with the marks as attributes, the other decodes the mark at a single character.
 */
#include "editor/smartcalc/SmartCalcText.h"

#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/AttributedText.h"

#include <QtCore/QHash>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>

namespace SmartCalcText {

AttributedText liveCalcStorage(const MirvoTextView &view)
{
    AttributedText storage(view.string());
    const QTextDocument &document = *view.document();
    // The formats holding a live result, by index: the walk below reads no other format.
    const QList<QTextFormat> formats = document.allFormats();
    // The keys are positions in allFormats, the same numbers charFormatIndex gives for fragments
    // and blocks.
    QHash<int, QString> liveFormats;
    for (qsizetype i = 0; i < formats.size(); ++i)
        if (const auto value = TextFormats::text(formats[i], TextAttribute::LiveCalc))
            liveFormats.insert(int(i), *value);
    // With no such format in the document, the text goes back unmarked and the walk is spared.
    if (liveFormats.isEmpty() || storage.isEmpty())
        return storage;
    const auto mark = [&](int formatIndex, qsizetype location, qsizetype length) {
        if (const auto found = liveFormats.constFind(formatIndex); found != liveFormats.constEnd())
            storage.setAttribute(TextAttribute::LiveCalc, *found, location, length);
    };
    // Positions are summed rather than asked for: each position() walks the fragment tree.
    qsizetype blockStart = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        qsizetype position = blockStart;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            mark(fragment.charFormatIndex(), position, fragment.length());
            position += fragment.length();
        }
        // A block's length counts its separator, which then stands at blockStart - 1. For the
        // blocks "ab" and "cd", blockStart goes from 0 to 3 and the separator is at 2.
        blockStart += block.length();
        // The block's separator carries the next block's character format.
        if (const QTextBlock next = block.next(); next.isValid())
            mark(next.charFormatIndex(), blockStart - 1, 1);
    }
    return storage;
}

// An index equal to the text length has no character after it and gives none.
std::optional<SmartCalc::LiveCalcValue::Decoded> liveCalcAt(const MirvoTextView &view,
                                                           qsizetype index)
{
    if (index < 0 || index >= view.textLength())
        return std::nullopt;
    return SmartCalc::LiveCalcValue::decode(
        TextFormats::text(TextFormats::formatAt(*view.document(), index), TextAttribute::LiveCalc));
}

} // namespace SmartCalcText
