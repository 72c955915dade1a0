/*
 * Lays out a line of round colour buttons with an emoji button at its end, and reports clicks
 * through two callbacks. Both kinds of button share a base that fixes their size and paints the
 * disc, and each then draws a ring over it. The view changes no folder itself, and which swatch is
 * current is settled in the constructor, so a later colour change needs a new view.
 */
#include "library/sidebar/menu/SidebarColorPopoverView.h"

#include "library/sidebar/SidebarColors.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHBoxLayout>

namespace {

QColor colorPopoverPrimary(bool isDark, double opacity)
{
    // White on dark and black on light, so callers pass one opacity for both appearances.
    QColor primary = isDark ? QColor(Qt::white) : QColor(Qt::black);
    primary.setAlphaF(float(opacity));
    return primary;
}

// A circle stroked inside its edge.
void colorPopoverRing(QPainter &painter, const QRectF &bounds, const QColor &color, double width)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width));
    // A pen is centred on its path, so half of the stroke would fall outside the bounds and be cut
    // off. With width 2 on a circle of 22 the inset is 1: the path is 20 across and the stroke's
    // outer edge lands exactly on 22.
    const double inset = width / 2;
    painter.drawEllipse(bounds.adjusted(inset, inset, -inset, -inset));
}

class ColorPopoverCircleButton : public QAbstractButton
{
public:
    explicit ColorPopoverCircleButton(QWidget *parent) : QAbstractButton(parent)
    {
        setFixedSize(SidebarColorPopoverView::circleSide, SidebarColorPopoverView::circleSide);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Fills the whole circle; answers its bounds.
    QRectF paintDisc(QPainter &painter, const QColor &fill)
    {
        // The hint stays set on the painter, so the ring and symbol drawn after the disc profit
        // from it too.
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = rect();
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(bounds);
        return bounds;
    }
};

class ColorPopoverSwatch final : public ColorPopoverCircleButton
{
public:
    ColorPopoverSwatch(const QColor &fill, bool current, bool isDark, QWidget *parent)
        : ColorPopoverCircleButton(parent), m_fill(fill), m_current(current), m_isDark(isDark)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRectF bounds = paintDisc(painter, m_fill);
        // The ring goes over the disc, which would otherwise cover it. The current colour gets 2
        // pixels at 0.55 opacity, the others 1 pixel at 0.12.
        colorPopoverRing(painter, bounds, colorPopoverPrimary(m_isDark, m_current ? 0.55 : 0.12),
                         m_current ? 2 : 1);
    }

private:
    QColor m_fill;
    bool m_current;
    bool m_isDark;
};

class ColorPopoverEmojiButton final : public ColorPopoverCircleButton
{
public:
    ColorPopoverEmojiButton(bool isDark, QWidget *parent)
        : ColorPopoverCircleButton(parent), m_isDark(isDark)
    {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRectF bounds = paintDisc(painter, colorPopoverPrimary(m_isDark, 0.08));
        constexpr double symbolSide = 13;
        // Centred by hand: in a circle of 22 the centre is 11, so the symbol runs from 4.5 to 17.5
        // both ways.
        const QRectF symbol(bounds.center().x() - symbolSide / 2,
                            bounds.center().y() - symbolSide / 2, symbolSide, symbolSide);
        SymbolRegistry::draw(painter, u"face.smiling", symbol, colorPopoverPrimary(m_isDark, 0.5));
        colorPopoverRing(painter, bounds, colorPopoverPrimary(m_isDark, 0.12), 1);
    }

private:
    bool m_isDark;
};

} // namespace

SidebarColorPopoverView::SidebarColorPopoverView(const QList<Swatch> &swatches,
                                                 const std::optional<QString> &currentHex,
                                                 bool isDark,
                                                 std::function<void(const QString &hex)> onSwatch,
                                                 std::function<void()> onEmoji, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    // With the popover's own margin, 12 points all round.
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(spacing);
    for (const Swatch &swatch : swatches) {
        // The comparison is on the exact text, so hex strings that differ only in case do not
        // match. Without a current colour no swatch is marked.
        auto *button = new ColorPopoverSwatch(SidebarColors::libraryColorFromHex(swatch.hex),
                                              currentHex == swatch.hex, isDark, this);
        button->setObjectName(u"library-folder-swatch-" + swatch.hex);
        button->setToolTip(swatch.name);
        // The circle carries no text of its own, so assistive technology needs the name given
        // here.
        button->setAccessibleName(swatch.name);
        // Each button keeps its own copy of the callback and of the hex, as the loop variable is
        // gone by the time of a click.
        connect(button, &QAbstractButton::clicked, this,
                [onSwatch, hex = swatch.hex] { onSwatch(hex); });
        row->addWidget(button, 0, Qt::AlignVCenter);
        m_swatches.append(button);
    }
    auto *emoji = new ColorPopoverEmojiButton(isDark, this);
    emoji->setObjectName(QStringLiteral("library-folder-emoji-button"));
    emoji->setToolTip(tr("Emoji icon"));
    emoji->setAccessibleName(tr("Choose emoji icon"));
    // Only one button uses this callback, so it can be moved where the swatches had to copy
    // theirs.
    connect(emoji, &QAbstractButton::clicked, this, [onEmoji = std::move(onEmoji)] { onEmoji(); });
    row->addWidget(emoji, 0, Qt::AlignVCenter);
    m_emojiButton = emoji;
}
