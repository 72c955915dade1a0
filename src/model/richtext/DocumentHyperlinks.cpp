/*
 * Reads the links of a QTextDocument by grouping a paragraph's text fragments into runs with one
 * anchor target, and replaces the text of such a run. A lookup by point first finds the character
 * whose glyph lies there, then goes through the same run search as a lookup by character. The
 * rename uses that search as well, to check that the link it was handed still stands unchanged
 * before it edits the document.
 */
#include "model/richtext/DocumentHyperlinks.h"

#include "model/richtext/TextAttribute.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>

namespace {

struct HrefRun
{
    // A position in the whole document, not in the paragraph, so it compares directly with the
    // indexes callers pass.
    qsizetype location = 0;
    qsizetype length = 0;
    QString href;
};

// The runs of one paragraph, neighbouring fragments with one target joined; text without a
// link is a run with an empty target.
QList<HrefRun> hrefRuns(const QTextBlock &block)
{
    QList<HrefRun> runs;
    // Qt starts a new fragment wherever the character format changes, so a link with one bold word
    // arrives in pieces. Pieces at 4 (length 3) and 7 (length 5) with the same target become one
    // run at 4 of length 8.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        const QString href = format.isAnchor() ? format.anchorHref() : QString();
        if (!runs.isEmpty() && runs.last().href == href &&
            runs.last().location + runs.last().length == fragment.position()) {
            runs.last().length += fragment.length();
            continue;
        }
        runs.append({fragment.position(), fragment.length(), href});
    }
    return runs;
}

// The character drawn under a point of the block, when the point lies on its glyph.
std::optional<qsizetype> characterUnder(const QTextBlock &block, const QPointF &point)
{
    const QTextLayout *layout = block.layout();
    if (!layout)
        return std::nullopt;
    // The lines of a layout are measured from the layout's own origin, so the document point is
    // shifted before any comparison.
    const QPointF local = point - layout->position();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        // The lower edge is excluded, so a point on the border of two touching lines belongs to
        // the lower one.
        if (local.y() < line.y() || local.y() >= line.y() + line.height())
            continue;
        const int cursor = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        if (cursor < line.textStart() || cursor >= line.textStart() + line.textLength())
            return std::nullopt;
        // Past the end of the line (or before its start) xToCursor still names a character.
        const qreal from = line.cursorToX(cursor);
        // In right-to-left text the next cursor position lies to the left of this one, hence the
        // min and max below.
        const qreal to = line.cursorToX(cursor + 1);
        if (local.x() < std::min(from, to) || local.x() >= std::max(from, to))
            return std::nullopt;
        return block.position() + cursor;
    }
    return std::nullopt;
}

int registryProperty(TextAttribute key)
{
    return QTextFormat::UserProperty + TextAttributeRegistry::spec(key).userPropertySlot;
}

} // namespace

namespace DocumentHyperlinks {

std::optional<CleanLinks::Hyperlink> linkRunAt(const QTextDocument &document, qsizetype index)
{
    if (index < 0 || index >= TextDocumentBridge::length(document))
        return std::nullopt;
    const QTextBlock block = document.findBlock(int(index));
    for (const HrefRun &run : hrefRuns(block)) {
        if (index < run.location || index >= run.location + run.length)
            continue;
        // Strict parsing refuses a malformed target instead of repairing it, so such a run counts
        // as no link.
        const QUrl url(run.href, QUrl::StrictMode);
        if (run.href.isEmpty() || !url.isValid())
            return std::nullopt;
        return CleanLinks::Hyperlink{url, TextRange{run.location, run.length}};
    }
    return std::nullopt;
}

std::optional<CleanLinks::Hyperlink> hyperlinkAtPoint(const QTextDocument &document,
                                                      const QPointF &point)
{
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    // A fuzzy hit names the nearest position even for a point in blank space, so it serves only to
    // choose the paragraph; characterUnder then decides whether a glyph was really hit.
    const int position = layout ? layout->hitTest(point, Qt::FuzzyHit) : -1;
    if (position < 0)
        return std::nullopt;
    const std::optional<qsizetype> index = characterUnder(document.findBlock(position), point);
    return index ? linkRunAt(document, *index) : std::nullopt;
}

std::optional<QList<TextHyperlink>> links(const QTextDocument &document)
{
    QList<TextHyperlink> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (const HrefRun &run : hrefRuns(block)) {
            if (!run.href.isEmpty())
                TextHyperlink::appendLinkRun(run.href, run.location, run.length, found);
        }
    }
    return TextHyperlink::sanitized(found, TextDocumentBridge::plainText(document));
}

bool renameHyperlink(QTextDocument &document, const Rename &rename)
{
    if (TextCharacters::isBlank(rename.newText) || rename.newText == rename.oldText)
        return false;
    const std::optional<CleanLinks::Hyperlink> current = linkRunAt(document, rename.range.location);
    // The run found at the start must match in full, so a range that covers only part of a link,
    // or a link that has since grown, is refused.
    if (!current || current->range != rename.range || current->url != rename.url)
        return false;
    const QString text = TextDocumentBridge::plainText(document);
    // Document positions index the plain text directly here, which holds only while both count the
    // same units.
    if (text.mid(rename.range.location, rename.range.length) != rename.oldText)
        return false;
    // The new total is worked out without building the new text: 100 characters, less 10 old, plus
    // 14 new, gives 104.
    const qsizetype characters = TextCharacters::graphemeCount(text) -
                                 TextCharacters::graphemeCount(rename.oldText) +
                                 TextCharacters::graphemeCount(rename.newText);
    if (characters > rename.maximumCharacters)
        return false;

    QTextCursor cursor(&document);
    // QTextCursor reports the format of the character before it, so the cursor stands one past the
    // start; at the start itself it could pick up the format of the text in front of the link.
    cursor.setPosition(int(rename.range.location + 1));
    QTextCharFormat format = cursor.charFormat();
    // The run's own format: its target stays exactly as written.
    format.clearProperty(registryProperty(TextAttribute::CleanLinksOriginalDisplay));
    cursor.setPosition(int(rename.range.location));
    cursor.setPosition(int(rename.range.end()), QTextCursor::KeepAnchor);
    // Inserting over a selection replaces it, and the whole new text takes the format read from
    // the run's first character.
    cursor.insertText(rename.newText, format);
    return true;
}

} // namespace DocumentHyperlinks
