#include "model/previews/LivePreviewBreaks.h"

#include "model/previews/fan/FanFullPreview.h"
#include "model/previews/ObjectPreviewPlacement.h"
#include "model/richtext/TextDocumentBridge.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <algorithm>

namespace LivePreviewBreaks {

namespace {

// A line feed at each offset, from the end backwards so the earlier ones stay where they were,
// carrying the look of the character before it.
AttributedText withLineFeeds(AttributedText text, const QList<qsizetype> &ascending)
{
    for (auto it = ascending.crbegin(); it != ascending.crend(); ++it) {
        const qsizetype at = *it;
        if (at > text.length())
            continue;
        const TextAttributes attributes =
            text.isEmpty() ? TextAttributes() : text.attributesAt(std::max<qsizetype>(at - 1, 0));
        text.insert(at, AttributedText(u"\n", attributes));
    }
    return text;
}

// The top of the laid-out line that holds the position, in document coordinates.
double lineTopAt(const QTextDocument &document, qsizetype position)
{
    const QTextBlock block = document.findBlock(int(position));
    const double blockTop = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout *lines = block.layout();
    if (!lines || lines->lineCount() == 0)
        return blockTop;
    const QTextLine line = lines->lineForTextPosition(int(position - block.position()));
    return blockTop + (line.isValid() ? line.y() : lines->lineAt(0).y());
}

// Where each paragraph of the broken text starts in the live layout: the live paragraphs'
// first lines and the lines the breaks start. The live document keeps its own paragraphs, so
// its paragraph tops alone would leave a second break in one paragraph unmeasured.
QList<double> paragraphTopsAfterBreaks(const QTextDocument &document, const QString &text,
                                       const QList<qsizetype> &breaks)
{
    QList<qsizetype> starts{0};
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1))
        starts.append(at + 1);
    starts.append(breaks);
    std::ranges::sort(starts);
    QList<double> tops;
    tops.reserve(starts.size());
    for (qsizetype start : std::as_const(starts))
        tops.append(lineTopAt(document, start));
    return tops;
}

} // namespace

Layout livePreviewLayout(QList<StructuredCardPreview> previews, QString body,
                         std::optional<AttributedText> attributed, const QTextDocument *live)
{
    Layout unchanged{std::move(previews), std::move(body), std::move(attributed)};
    if (!live || !live->documentLayout())
        return unchanged;
    const QString liveText = TextDocumentBridge::plainText(*live);
    if (liveText.isEmpty() || liveText != unchanged.body)
        return unchanged;

    const qsizetype length = liveText.size();
    QList<qsizetype> positions;
    for (const StructuredCardPreview &preview : std::as_const(unchanged.previews)) {
        const std::optional<qsizetype> at =
            FanCardTextLayout::lineStartAtOrBelow(*live, 0, preview.sourceY);
        if (at && *at > 0 && *at < length)
            positions.append(*at);
    }
    if (positions.isEmpty())
        return unchanged;
    FanCardTextLayout::LineBreaks broken =
        FanCardTextLayout::insertingLineBreaks(liveText, positions);
    if (broken.text == unchanged.body)
        return unchanged;

    Layout result{{}, std::move(broken.text), std::nullopt};
    if (unchanged.attributed)
        result.attributed = withLineFeeds(std::move(*unchanged.attributed), broken.offsets);
    // One top per paragraph of the new text, so every index names one of its paragraphs.
    result.previews = ObjectPreviewPlacement::withInsertionIndexes(
        std::move(unchanged.previews), paragraphTopsAfterBreaks(*live, liveText, broken.offsets));
    return result;
}

} // namespace LivePreviewBreaks
