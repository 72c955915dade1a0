/*
 * Shows one saved colour as a button with a small remove badge over its corner. The select button
 * reports selectRequested(); the badge and the context menu both lead to removeRequested(), and
 * the swatch itself removes nothing. Entering and leaving the widget go through setHovered(),
 * which switches the badge's mouse handling at once and fades its opacity, or sets it directly
 * under Reduce Motion. The badge stays a shown widget throughout, and at opacity 0 it simply
 * paints nothing.
 */
#include "widgets/color/SavedNoteColorSwatch.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/SelectableItemButton.h"
#include "widgets/WidgetAccessibility.h"
#include "widgets/glyphs/SymbolGlyphs.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QMenu>

namespace {

constexpr int removeBadgeSide = 18;
constexpr double swatchRingRadius = 9;
constexpr double swatchFillRadius = 7;
constexpr double swatchFillInset = 3;

// The swatch itself: the colour's note gradient; clicks count inside its rounded ring.
class SwatchButton : public SelectableItemButton
{
public:
    SwatchButton(const QString &hex, QWidget *parent)
        : SelectableItemButton(parent), m_theme(NoteTheme::fromCustomHex(hex))
    {
        setAccessibleName(SavedNoteColorSwatch::tr("Saved color #%1").arg(hex));
        setToolTip(QStringLiteral("#") + hex);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The test uses the outer ring's outline whether or not the ring is drawn, so the clickable
    // area is the same for selected and unselected swatches.
    bool hitButton(const QPoint &position) const override
    {
        QPainterPath ring;
        ring.addRoundedRect(rect(), swatchRingRadius, swatchRingRadius);
        return ring.contains(position);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF bounds = rect();
        if (isSelectedItem()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            // The pen is 2 wide and centred on its path, so insetting by 1 keeps the ring within
            // the button. It covers the outer 2 points, the fill starts at 3, and a gap of about 1
            // point separates them.
            painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), swatchRingRadius,
                                    swatchRingRadius);
        }
        const QRectF fill =
            bounds.adjusted(swatchFillInset, swatchFillInset, -swatchFillInset, -swatchFillInset);
        QLinearGradient gradient(fill.topLeft(), fill.bottomLeft());
        gradient.setColorAt(0, ColorMath::colorFromHex(m_theme.topHex).toQColor());
        gradient.setColorAt(1, ColorMath::colorFromHex(m_theme.bottomHex).toQColor());
        QColor border = palette().color(QPalette::WindowText);
        border.setAlphaF(0.22);
        painter.setPen(QPen(border, 0.5));
        painter.setBrush(gradient);
        painter.drawRoundedRect(fill, swatchFillRadius, swatchFillRadius);
        if (isSelectedItem()) {
            QRectF mark(0, 0, 11, 11);
            mark.moveCenter(fill.center());
            SymbolGlyphs::drawCheckmark(painter, mark,
                                        ColorMath::colorFromHex(m_theme.textHex).toQColor(), 2);
        }
    }

private:
    NoteTheme m_theme;
};

// The round badge that takes the colour out of the saved list.
class RemoveBadge : public QAbstractButton
{
public:
    RemoveBadge(const QString &hex, QWidget *parent) : QAbstractButton(parent)
    {
        setFixedSize(removeBadgeSide, removeBadgeSide);
        setAccessibleName(SavedNoteColorSwatch::tr("Remove saved color #%1").arg(hex));
        setToolTip(SavedNoteColorSwatch::tr("Remove Saved Color"));
    }

    double opacity() const { return m_opacity; }
    void setOpacity(double opacity)
    {
        m_opacity = opacity;
        update();
    }

protected:
    bool hitButton(const QPoint &position) const override
    {
        // Converted to QRectF first because the centre of an integer QRect is rounded: for 18 by
        // 18 it would be (8, 8) instead of (9, 9). A point at (9, 0) is exactly 9 away and still
        // counts; the corner (0, 0) is about 12.7 away and does not.
        const QPointF offset = QPointF(position) - QRectF(rect()).center();
        return std::hypot(offset.x(), offset.y()) <= removeBadgeSide / 2.0;
    }

    void paintEvent(QPaintEvent *) override
    {
        if (m_opacity <= 0)
            return;
        QPainter painter(this);
        painter.setOpacity(m_opacity);
        SymbolGlyphs::drawMinusCircle(painter, QRectF(rect()).adjusted(1, 1, -1, -1),
                                      QColor(0xFF, 0x3B, 0x30), Qt::white);
    }

private:
    double m_opacity = 0;
};

// The cast holds because the constructor creates m_remove as a RemoveBadge and nothing replaces
// it; the header knows it only as a QAbstractButton.
RemoveBadge &badgeOf(QAbstractButton *button)
{
    return *static_cast<RemoveBadge *>(button);
}

} // namespace

SavedNoteColorSwatch::SavedNoteColorSwatch(const QString &hex, QWidget *parent)
    : QWidget(parent), m_hex(hex), m_select(new SwatchButton(hex, this)),
      m_remove(new RemoveBadge(hex, this)), m_badgeFade(new QVariantAnimation(this))
{
    WidgetAccessibility::install();
    setFixedHeight(swatchHeight + badgeOverhang);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Must be set here: m_hovered starts as false and setHovered() returns early for an unchanged
    // value, so nothing else would make the badge ignore the mouse before the first hover.
    m_remove->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_badgeFade->setDuration(120);
    m_badgeFade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_badgeFade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { badgeOf(m_remove).setOpacity(value.toDouble()); });
    connect(m_select, &QAbstractButton::clicked, this, &SavedNoteColorSwatch::selectRequested);
    connect(m_remove, &QAbstractButton::clicked, this, &SavedNoteColorSwatch::removeRequested);
}

bool SavedNoteColorSwatch::isSelected() const
{
    return m_select->isSelectedItem();
}

void SavedNoteColorSwatch::setSelected(bool selected)
{
    m_select->setSelectedItem(selected);
}

void SavedNoteColorSwatch::resizeEvent(QResizeEvent *)
{
    // At a width of 43 the button takes 40 by 40 at (0, 3), and the badge covers x 25 to 43 and y
    // 0 to 18, so it sticks out by 3 above and to the right.
    m_select->setGeometry(0, badgeOverhang, width() - badgeOverhang, swatchHeight);
    m_remove->move(width() - removeBadgeSide, 0);
    m_remove->raise();
}

void SavedNoteColorSwatch::setHovered(bool hovered)
{
    if (!assignIfChanged(m_hovered, hovered))
        return;
    // Switched before the fade, so a badge that is still fading out already lets clicks through to
    // the swatch below.
    m_remove->setAttribute(Qt::WA_TransparentForMouseEvents, !hovered);
    const double target = hovered ? 1 : 0;
    // Stopped in both cases, or a fade still running would overwrite the opacity set directly
    // below.
    m_badgeFade->stop();
    if (AccessibilitySettings::reduceMotion()) {
        badgeOf(m_remove).setOpacity(target);
        return;
    }
    // Starts from the opacity reached so far: leaving at 0.4 fades from 0.4 to 0 without a jump.
    m_badgeFade->setStartValue(badgeOf(m_remove).opacity());
    m_badgeFade->setEndValue(target);
    m_badgeFade->start();
}

// The badge and the button are children, so moving the pointer between them sends this widget no
// leave event and the badge stays.
void SavedNoteColorSwatch::enterEvent(QEnterEvent *)
{
    setHovered(true);
}

void SavedNoteColorSwatch::leaveEvent(QEvent *)
{
    setHovered(false);
}

void SavedNoteColorSwatch::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    // popup() returns at once, so the menu has to free itself when it closes; otherwise each one
    // opened would live as long as the swatch.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *remove =
        menu->addAction(QIcon::fromTheme(QStringLiteral("edit-delete")), tr("Remove Saved Color"));
    connect(remove, &QAction::triggered, this, &SavedNoteColorSwatch::removeRequested);
    menu->popup(event->globalPos());
}
