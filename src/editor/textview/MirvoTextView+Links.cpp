#include "editor/textview/MirvoTextView.h"

#include "editor/textview/NoteDocumentLayout.h"
#include "editor/formatting/TextFormats.h"

#include <QtGui/QTextDocument>

std::optional<QString> MirvoTextView::linkAt(const QPointF &point) const
{
    const auto index = characterIndexAt(point);
    if (!index)
        return std::nullopt;
    const QTextCharFormat format = TextFormats::formatAt(*document(), *index);
    // A link hidden under a redaction opens nothing and offers nothing.
    if (TextFormats::has(format, TextAttribute::Blackout))
        return std::nullopt;
    if (!format.isAnchor() || format.anchorHref().isEmpty())
        return std::nullopt;
    return format.anchorHref();
}

void MirvoTextView::activateLink(const QString &link)
{
    if (linkClickHandler)
        linkClickHandler(link);
}

QColor MirvoTextView::linkTextColor() const
{
    return noteLayout()->linkColor();
}

void MirvoTextView::setLinkTextColor(const QColor &color)
{
    if (noteLayout()->linkColor() == color)
        return;
    noteLayout()->setLinkColor(color);
    viewport()->update();
}
