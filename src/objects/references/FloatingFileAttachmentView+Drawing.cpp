/*
 * Paints a card as icon, extension and name; hover shows only while the card is not being dragged.
 */
#include "objects/references/FloatingFileAttachmentView.h"

#include "editor/inline/files/chips/FileChipDrawing.h"

void FloatingFileAttachmentView::paintContent(QPainter &painter, const QRectF &body)
{
    const Rect bodyRect = Rect::from(body);
    const QRectF icon = iconRect(bodyRect).toQRectF();
    drawFileChipIcon(painter, m_theme, isHovering() && !isDragging(), isPressedLook(), icon);
    drawFileChipExtension(painter, record().fileExtension, m_theme, icon);
    // The open editor shows the name itself, so none is drawn beneath it.
    if (!filenameEditor())
        drawFileChipName(painter, record().filename, m_theme, fileNameRect(bodyRect).toQRectF());
}
