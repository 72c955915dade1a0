/*
 * Passes the layout's size, descent and drawing calls on to the kind's functions, leaving out the
 * character position; all three functions must be set, since calling an empty std::function
 * throws.
 */
#include "editor/inline/InlineObjectHandler.h"

InlineObjectHandler::InlineObjectHandler(QObject &owner, Kind kind)
    : QObject(&owner), m_kind(std::move(kind))
{}

QSizeF InlineObjectHandler::intrinsicSize(QTextDocument *document, int, const QTextFormat &format)
{
    return m_kind.size(document, format);
}

double InlineObjectHandler::descent(QTextDocument *document, int, const QTextFormat &format)
{
    return m_kind.descent(document, format);
}

void InlineObjectHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document,
                                     int, const QTextFormat &format)
{
    if (painter)
        m_kind.draw(*painter, rect, document, format);
}
