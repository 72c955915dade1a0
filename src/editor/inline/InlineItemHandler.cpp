/*
 * Builds the object handler through which the text layout measures, aligns and paints one kind of
 * inline item, using three callbacks that work from the format passed on each call and cache
 * nothing.
 */
#include "editor/inline/InlineItemHandler.h"

#include "editor/inline/InlineItemFont.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/InlineObjectHandler.h"
#include "editor/textview/MirvoTextView.h"

#include <QtGui/QPainter>

InlineObjectHandler *makeInlineItemHandler(MirvoTextView &view, InlineItemKind kind)
{
    // The callbacks copy what they need from `kind`, which is gone after the return, but hold the
    // view by reference, so the view has to outlive their last call.
    return new InlineObjectHandler(
        view,
        {[&view, width = kind.width, attachment = kind.attachment](QTextDocument *,
                                                                   const QTextFormat &format) {
             const InlineItemFont font = InlineItemFont::at(view, format);
             return QSizeF(width(InlineItemText::itemID(format, attachment), font.points),
                           font.height);
         },
         [&view](QTextDocument *, const QTextFormat &format) {
             return InlineItemFont::at(view, format).descent;
         },
         [&view, draw = kind.draw, attachment = kind.attachment](
             QPainter &painter, const QRectF &rect, QTextDocument *, const QTextFormat &format) {
             // Saved so that the opacity and hint do not carry over to what is painted next.
             painter.save();
             painter.setOpacity(view.noteTextOpacity());
             painter.setRenderHint(QPainter::Antialiasing);
             draw(painter, rect, InlineItemText::itemID(format, attachment),
                  InlineItemFont::at(view, format));
             painter.restore();
         }});
}
