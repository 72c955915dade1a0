/*
 * Draws one attachment row by hand and passes its events to the list that owns it. The row data is
 * taken at construction; setColors derives from its kind the shade that paintEvent uses for the
 * tile and icon and contextMenuEvent for its menu. Hover goes out through onHover and comes back
 * through setHighlighted, so the button does not light itself. sizeText serves both the accessible
 * name and the painted size, which keeps the two the same.
 */
#include "popover/noteinfo/AttachmentRowButton.h"

#include "model/noteinfo/ByteCountText.h"
#include "popover/menus/TintedMenus.h"
#include "popover/noteinfo/NoteInfoFonts.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

using RowKind = NoteInfoData::RowKind;

constexpr int rowHeight = 42;
constexpr double sidePadding = 4;
constexpr double gap = 10;

// The kinds that leave the switch by break share the dimmest factor, 0.44, and a kind added
// without a case of its own would get it too.
double brightnessFactor(RowKind kind)
{
    switch (kind) {
    case RowKind::image:
        return 1.12;
    case RowKind::video:
        return 0.92;
    case RowKind::audio:
        return 0.74;
    case RowKind::file:
    case RowKind::pdf:
        return 0.58;
    case RowKind::textBlock:
    case RowKind::codeBlock:
    case RowKind::table:
    case RowKind::linkPreview:
    case RowKind::contact:
        break;
    }
    return 0.44;
}

} // namespace

AttachmentRowButton::AttachmentRowButton(NoteInfoData::Row row, Scheduler &scheduler,
                                         QWidget *parent)
    : QAbstractButton(parent), m_row(std::move(row)), m_scheduler(scheduler)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    QStringList parts{m_row.name, m_row.localizedType};
    if (const QString size = sizeText(); !size.isEmpty())
        parts << size;
    setAccessibleName(parts.join(QStringLiteral(", ")));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString AttachmentRowButton::sizeText() const
{
    if (!m_row.showsSize)
        return {};
    return m_row.bytes ? ByteCountText::text(*m_row.bytes) : tr("Unavailable");
}

// With a tint of value 0.9, an image gives 1.12 × 0.9 = 1.008, cut to 1, and a file 0.58 × 0.9 =
// 0.522; a table under a value of 0.4 gives 0.176, raised to 0.2. An achromatic tint reports a hue
// of -1, which becomes 0, so with the saturation floor it turns a faint red instead of staying
// grey.
QColor AttachmentRowButton::tintShade(const QColor &accentTint, NoteInfoData::RowKind kind)
{
    const QColor source = accentTint.isValid() ? accentTint.toRgb() : QColor(Qt::gray);
    const QColor hsv = source.toHsv();
    const double saturation = std::max(hsv.hsvSaturationF(), 0.25f);
    const double brightness = std::clamp(brightnessFactor(kind) * hsv.valueF(), 0.2, 1.0);
    return QColor::fromHsvF(std::max(hsv.hsvHueF(), 0.0f), saturation, brightness, 1.0);
}

void AttachmentRowButton::setColors(const QColor &accentTint, bool dark)
{
    // Until the first call the shade is an invalid colour, so the list calls this as soon as it
    // has made the row.
    m_shade = tintShade(accentTint, m_row.kind);
    m_dark = dark;
    update();
}

void AttachmentRowButton::setHighlighted(bool highlighted)
{
    // exchange returns the previous state, so a repaint is asked for only on a change; the list
    // sets every row on each hover event.
    if (std::exchange(m_highlighted, highlighted) != highlighted)
        update();
}

QSize AttachmentRowButton::sizeHint() const
{
    return QSize(300, rowHeight);
}

void AttachmentRowButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    if (onHover)
        onHover(true);
}

void AttachmentRowButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    if (onHover)
        onHover(false);
}

void AttachmentRowButton::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    QMenu *menu = TintedMenus::createMenu(this);
    // The callback is copied into the action, which runs after this method has returned; an unset
    // one makes the item do nothing.
    TintedMenus::makeTintedMenuItem(*menu, tr("Show in Note"), QStringLiteral("scope"), m_shade,
                                    [show = onShowInNote] {
                                        if (show)
                                            show();
                                    },
                                    m_scheduler);
    TintedMenus::equalizeTintedMenuWidths(*menu);
    TintedMenus::popUpAtPointer(*menu);
}

void AttachmentRowButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor strong = PopoverSurfaces::strongInk(m_dark);
    const QColor muted = PopoverSurfaces::mutedInk(m_dark);
    if (m_highlighted) {
        QColor wash = m_dark ? Qt::white : Qt::black;
        wash.setAlphaF(0.06f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    // Taking 5 off the top and bottom of the 42 high row leaves 32, exactly the tile's side.
    const QRectF content = QRectF(rect()).adjusted(sidePadding, 5, -sidePadding, -5);
    const QRectF tile(content.left(), content.center().y() - iconTileSide / 2.0, iconTileSide,
                      iconTileSide);
    QColor tileFill = m_shade;
    tileFill.setAlphaF(0.2f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tileFill);
    painter.drawRoundedRect(tile, 8, 8);
    SymbolRegistry::draw(painter, m_row.icon, QRectF(tile.center() - QPointF(8, 8), QSizeF(16, 16)),
                         m_shade);

    // The size is laid out first, from the right edge, and the name and kind share what is left.
    // In a 300 wide row the content runs from 4 to 296 and the text starts at 4 + 32 + 10 = 46; a
    // size 40 wide moves the right limit to 296 - 46 = 250, leaving 204 for the text.
    double right = content.right();
    if (const QString size = sizeText(); !size.isEmpty()) {
        const QFont font = noteInfoFont(11);
        const double width = QFontMetricsF(font).horizontalAdvance(size);
        painter.setFont(font);
        painter.setPen(muted);
        painter.drawText(QRectF(right - width, content.top(), width, content.height()),
                         Qt::AlignVCenter | Qt::AlignRight, size);
        right -= width + 6;
    }
    const double left = tile.right() + gap;
    // In a row too narrow for its size text the difference is negative; 0 keeps the text
    // rectangles from turning inside out.
    const double textWidth = std::max(0.0, right - left);
    const QFont nameFont = noteInfoFont(12, QFont::Medium);
    const QFont typeFont = noteInfoFont(10);
    const double nameHeight = QFontMetricsF(nameFont).height();
    const double typeHeight = QFontMetricsF(typeFont).height();
    const double top = content.center().y() - (nameHeight + 1 + typeHeight) / 2;
    painter.setFont(nameFont);
    painter.setPen(strong);
    painter.drawText(QRectF(left, top, textWidth, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(nameFont).elidedText(m_row.name, Qt::ElideMiddle, textWidth));
    painter.setFont(typeFont);
    painter.setPen(muted);
    painter.drawText(QRectF(left, top + nameHeight + 1, textWidth, typeHeight),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(typeFont).elidedText(m_row.localizedType, Qt::ElideRight,
                                                        textWidth));
}
