/*
 * Turns line break variants into line feeds, and merges a proportional line height into a
 * document's blocks.
 */
#include "objects/code/editor/CodeEditorLineBreaks.h"

#include <QtGui/QTextBlockFormat>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

constexpr qreal spacedLineHeightPercent = 142;

} // namespace

namespace CodeEditorLineBreaks {

QString normalized(QString text)
{
    // The pair goes first: with lone CRs replaced before it, one CR LF would become two line
    // feeds.
    text.replace(u"\r\n"_qs, u"\n"_qs);
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void spaceLines(QTextDocument &document)
{
    QTextBlockFormat spacing;
    spacing.setLineHeight(spacedLineHeightPercent, QTextBlockFormat::ProportionalHeight);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(spacing);
}

} // namespace CodeEditorLineBreaks
