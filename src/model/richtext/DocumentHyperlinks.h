#pragma once

#include "model/richtext/CleanLinks.h"
#include "model/richtext/TextHyperlink.h"

class QPointF;
class QTextDocument;

// The links of a QTextDocument, which carries each as an anchor whose href is the URL. A link
// never runs past the end of its paragraph.
namespace DocumentHyperlinks {

// The link at a character with the whole run of that target around it; none outside the text,
// without a link, or when the target is not a URL.
std::optional<CleanLinks::Hyperlink> linkRunAt(const QTextDocument &document, qsizetype index);
// The link drawn under a point in document coordinates. The blank space after the end of a
// line, before its start and below the last line hits nothing.
std::optional<CleanLinks::Hyperlink> hyperlinkAtPoint(const QTextDocument &document,
                                                      const QPointF &point);
// Every link run of the document, cleaned against its text.
std::optional<QList<TextHyperlink>> links(const QTextDocument &document);

// A new display text for the link that runs exactly over `range` to `url`.
struct Rename
{
    TextRange range;
    QUrl url;
    QString oldText;
    QString newText;
    qsizetype maximumCharacters = 0; // grapheme clusters of the whole text
};
// Replaces the link's text by the new text, untrimmed, keeping its formatting and target.
// Refuses (false, nothing changed) a blank or unchanged text, a link that is no longer that
// run, a range whose text is no longer the old text, and a text that would grow past the
// maximum.
bool renameHyperlink(QTextDocument &document, const Rename &rename);

} // namespace DocumentHyperlinks
