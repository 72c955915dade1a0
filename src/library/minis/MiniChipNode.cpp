/*
 * Draws a rounded, tinted chip with a kind's name and, below it, the object's title. Layout
 * settles the size and cuts both texts to the width inside the padding; paint then only places the
 * prepared lines in the frame the parent has set. Layout therefore has to run again whenever the
 * width changes, or the texts stay cut for the old one.
 */
#include "library/minis/MiniChipNode.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <limits>

namespace {

constexpr double padding = 6;
constexpr double chipCornerRadius = 8;
constexpr double lineGap = 1;

QFont kindFont()
{
    return Fonts::system(10, QFont::DemiBold);
}

QFont titleFont()
{
    return Fonts::system(10);
}

} // namespace

MiniChipNode::MiniChipNode(StructuredCardPreview::Kind kind, QString title, Rgb accent,
                           std::optional<MediaSizing> media)
    : m_kindName(kindName(kind)), m_title(std::move(title)), m_accent(accent),
      m_media(std::move(media))
{}

QSizeF MiniChipNode::layout(double offeredWidth)
{
    // A negative offer counts as zero, so no negative size reaches the parent.
    const double width = std::max(0.0, offeredWidth);
    QSizeF size;
    if (m_media) {
        // The height is unbounded here, so only the width limits the media frame.
        size =
            m_media->displayedSize(Size{width, std::numeric_limits<double>::infinity()}).toQSizeF();
    } else {
        // With both fonts 12 high, a chip without a title is 2 * 6 + 12 = 24 high, and one with a
        // title 24 + 1 + 12 = 37.
        double height = 2 * padding + QFontMetricsF(kindFont()).height();
        if (!m_title.isEmpty())
            height += lineGap + QFontMetricsF(titleFont()).height();
        size = {width, height};
    }
    // Taken from the final size, since a media frame may differ from the width offered. A chip 100
    // wide leaves 88 for text; one narrower than 12 leaves 0.
    const double textWidth = std::max(0.0, size.width() - 2 * padding);
    m_shownKind.set(QFontMetricsF(kindFont()).elidedText(m_kindName, Qt::ElideRight, textWidth),
                    kindFont());
    QString oneLine = m_title;
    // The title has a single line in the chip, so line breaks become spaces before it is cut.
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_shownTitle.set(QFontMetricsF(titleFont()).elidedText(oneLine, Qt::ElideRight, textWidth),
                     titleFont());
    return size;
}

void MiniChipNode::paint(QPainter &painter) const
{
    const QRectF chip(QPointF(), frame.size());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The inset is half of the 0.75 outline, which keeps the stroke inside the chip's bounds.
    shape.addRoundedRect(chip.adjusted(0.375, 0.375, -0.375, -0.375), chipCornerRadius,
                         chipCornerRadius);
    painter.fillPath(shape, m_accent.withAlpha(0.07).toQColor());
    painter.strokePath(shape, QPen(m_accent.withAlpha(0.24).toQColor(), 0.75));
    // The texts are cut inside the padding; a short media frame keeps them on it.
    painter.setClipRect(chip);

    painter.setPen(m_accent.withAlpha(0.85).toQColor());
    m_shownKind.paint(painter, QPointF(padding, padding));
    if (!m_shownTitle.isEmpty()) {
        painter.setPen(m_accent.withAlpha(0.62).toQColor());
        // Uses the same terms as the height in layout; change both together, or the title no
        // longer fits the space reserved for it.
        const double titleTop = padding + QFontMetricsF(kindFont()).height() + lineGap;
        m_shownTitle.paint(painter, QPointF(padding, titleTop));
    }
    painter.restore();
}

QString MiniChipNode::kindName(StructuredCardPreview::Kind kind)
{
    using Kind = StructuredCardPreview::Kind;
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // added without a name.
    switch (kind) {
    case Kind::table:
        return QCoreApplication::translate("FanCard", "Table");
    case Kind::checklist:
        return QCoreApplication::translate("FanCard", "Checklist");
    case Kind::shape:
        return QCoreApplication::translate("FanCard", "Shape");
    case Kind::folderShortcut:
        return QCoreApplication::translate("FanCard", "Folder");
    case Kind::divider:
        return QCoreApplication::translate("FanCard", "Divider");
    case Kind::video:
        return QCoreApplication::translate("FanCard", "Video");
    case Kind::noteEmbed:
        return QCoreApplication::translate("FanCard", "Note");
    case Kind::fileEmbed:
        return QCoreApplication::translate("FanCard", "File");
    case Kind::image:
        return QCoreApplication::translate("FanCard", "Image");
    case Kind::link:
        return QCoreApplication::translate("FanCard", "Link");
    case Kind::textBox:
        return QCoreApplication::translate("FanCard", "Text Box");
    case Kind::code:
        return QCoreApplication::translate("FanCard", "Code");
    case Kind::contact:
        return QCoreApplication::translate("FanCard", "Contact");
    case Kind::clicker:
        return QCoreApplication::translate("FanCard", "Clicker");
    case Kind::progress:
        return QCoreApplication::translate("FanCard", "Progress");
    case Kind::focusTimer:
        return QCoreApplication::translate("FanCard", "Focus Timer");
    case Kind::countdown:
        return QCoreApplication::translate("FanCard", "Countdown");
    case Kind::mindMap:
        return QCoreApplication::translate("FanCard", "Mind Map");
    case Kind::shortcut:
        return QCoreApplication::translate("FanCard", "Shortcut");
    }
    // Reached only by a value that matches none of the cases above.
    return QCoreApplication::translate("FanCard", "Object");
}
