#include "editor/inline/InlineItemHandler.h"

#include "editor/inline/InlineItemFont.h"
#include "editor/inline/InlineItemText.h"
#include "editor/textview/MirvoTextView.h"

#include <QtGui/QPainter>

InlineItemHandler::InlineItemHandler(MirvoTextView &view, Kind kind)
    : QObject(&view), m_view(view), m_kind(std::move(kind))
{}

QSizeF InlineItemHandler::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    const InlineItemFont font = InlineItemFont::at(m_view, format);
    return QSizeF(m_kind.width(InlineItemText::itemID(format, m_kind.attachment), font.points),
                  font.height);
}

double InlineItemHandler::descent(QTextDocument *, int, const QTextFormat &format)
{
    return InlineItemFont::at(m_view, format).descent;
}

void InlineItemHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                   const QTextFormat &format)
{
    painter->save();
    painter->setOpacity(m_view.noteTextOpacity());
    painter->setRenderHint(QPainter::Antialiasing);
    m_kind.draw(*painter, rect, InlineItemText::itemID(format, m_kind.attachment),
                InlineItemFont::at(m_view, format));
    painter->restore();
}
