#include "objects/references/FloatingFileAttachmentView.h"

#include "model/objects/media/FileAttachmentNames.h"
#include "platform/desktop/Fonts.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace {

constexpr double iconRadius = 7;
constexpr double foldSide = 14;

// The document: a rounded sheet whose top-right corner is folded over.
QPainterPath documentShape(const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.left() + iconRadius, r.top());
    path.lineTo(r.right() - foldSide, r.top());
    path.lineTo(r.right(), r.top() + foldSide);
    path.lineTo(r.right(), r.bottom() - iconRadius);
    path.quadTo(r.right(), r.bottom(), r.right() - iconRadius, r.bottom());
    path.lineTo(r.left() + iconRadius, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - iconRadius);
    path.lineTo(r.left(), r.top() + iconRadius);
    path.quadTo(r.left(), r.top(), r.left() + iconRadius, r.top());
    path.closeSubpath();
    return path;
}

// Four characters at most for an extension of five or more ("markdown" shows "MARK").
QString extensionLabel(const QString &extension)
{
    const QString upper = extension.toUpper();
    return upper.size() >= 5 ? upper.left(4) : upper;
}

} // namespace

void FloatingFileAttachmentView::paintContent(QPainter &painter, const QRectF &body)
{
    const Rect bodyRect = Rect::from(body);
    const QRectF icon = iconRect(bodyRect).toQRectF();
    const QColor accent = cardPalette().accent.toQColor();
    const bool hovered = isHovering() && !isDragging();

    const QPainterPath sheet = documentShape(icon);
    QColor fill = accent;
    fill.setAlphaF(0.16f);
    painter.fillPath(sheet, fill);
    if (isPressedLook() || hovered)
        painter.fillPath(sheet, QColor(0, 0, 0, isPressedLook() ? 31 : 15));
    painter.setPen(QPen(QColor(0, 0, 0, 46), 0.75));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(icon.right() - foldSide, icon.top());
    fold.lineTo(icon.right() - foldSide, icon.top() + foldSide);
    fold.lineTo(icon.right(), icon.top() + foldSide);
    painter.drawPath(fold);

    QFont label = Fonts::system(11, QFont::DemiBold);
    label.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    painter.setFont(label);
    QColor ink = accent;
    ink.setAlphaF(0.88f);
    painter.setPen(ink);
    const double labelHeight = painter.fontMetrics().height();
    painter.drawText(QRectF(icon.left(), icon.bottom() - 6 - labelHeight, icon.width(), labelHeight),
                     Qt::AlignHCenter | Qt::AlignBottom, extensionLabel(m_file.fileExtension));

    if (filenameEditor())
        return;
    const QString shown = FileAttachmentNames::withoutExtension(displayName());
    painter.setFont(Fonts::system(std::clamp(m_baseFontSize - 7, 9.0, 11.0)));
    QColor name = m_nameColor;
    name.setAlphaF(float(std::max(m_nameOpacity * 0.85, 0.7)));
    painter.setPen(name);
    const QRectF line = fileNameRect(bodyRect).toQRectF();
    painter.drawText(line, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(shown.isEmpty() ? displayName() : shown,
                                                      Qt::ElideMiddle, int(line.width())));
}
