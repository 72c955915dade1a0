/*
 * Draws a pop-up field around a glyph and a name, and opens a menu of close-button styles when
 * clicked. The menu is built from `m_selection` on each click, so its tick needs no upkeep. A
 * choice passes through `setSelection`, which updates the field, and is then announced by
 * `styleChosen`; a host calling `setSelection` itself causes no signal.
 */
#include "widgets/pickers/CloseButtonStylePicker.h"

#include "model/appearance/AppDarkMode.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/CloseButtonStyleGlyphView.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

namespace {

constexpr double pickerCornerRadius = 8;
constexpr int chevronWidth = 7;

QColor fieldFill(bool dark)
{
    return dark ? QColor::fromRgbF(1, 1, 1, 0.04) : QColor::fromRgbF(0, 0, 0, 0.045);
}

QColor fieldStroke(bool dark)
{
    return dark ? QColor::fromRgbF(1, 1, 1, 0.06) : QColor::fromRgbF(0, 0, 0, 0.08);
}

// Two small chevrons, one up and one down: the sign of a pop-up.
void drawUpDownChevrons(QPainter &painter, const QRectF &box, const QColor &color)
{
    // Only the box's width and centre count. A width of 7 puts the ends 3.5 to each side, and the
    // two chevrons span from 4.5 above the centre to 4.5 below it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = box.center();
    const double w = box.width() / 2;
    painter.drawPolyline(
        QPolygonF{c + QPointF(-w, -1.5), c + QPointF(0, -4.5), c + QPointF(w, -1.5)});
    painter.drawPolyline(QPolygonF{c + QPointF(-w, 1.5), c + QPointF(0, 4.5), c + QPointF(w, 1.5)});
    painter.restore();
}

} // namespace

CloseButtonStylePicker::CloseButtonStylePicker(QWidget *parent)
    : QAbstractButton(parent), m_glyph(new CloseButtonStyleGlyphView(this)),
      m_name(new QLabel(this))
{
    WidgetAccessibility::install();
    setAccessibleName(tr("Close button style"));
    setAccessibleDescription(tr("Choose the symbol drawn in each note close button"));
    auto *row = new QHBoxLayout(this);
    // The right margin of 27 keeps the name clear of the chevrons, which `paintEvent` draws
    // outside the layout.
    row->setContentsMargins(12, 6, 12 + chevronWidth + 8, 6);
    row->setSpacing(8);
    m_glyph->setFixedSize(16, 16);
    row->addWidget(m_glyph, 0, Qt::AlignVCenter);
    m_name->setFont(Fonts::system(12, QFont::Medium));
    row->addWidget(m_name, 0, Qt::AlignVCenter);
    row->addStretch();
    setGlyphColor(palette().color(QPalette::WindowText));
    // The first name is set by hand, because `setSelection` does nothing when given the style
    // already held.
    m_name->setText(Enums::label(m_selection));
    connect(this, &QAbstractButton::clicked, this, &CloseButtonStylePicker::showMenu);
}

void CloseButtonStylePicker::setSelection(CloseButtonXStyle style)
{
    if (!assignIfChanged(m_selection, style))
        return;
    m_glyph->setStyle(style);
    m_name->setText(Enums::label(style));
}

void CloseButtonStylePicker::setGlyphColor(const QColor &color)
{
    QColor glyph = color;
    // This replaces the alpha of the colour passed in, rather than multiplying it.
    glyph.setAlphaF(0.95);
    m_glyph->setColor(glyph);
}

QString CloseButtonStylePicker::accessibleValueText() const
{
    return Enums::label(m_selection);
}

QSize CloseButtonStylePicker::sizeHint() const
{
    return {280, layout()->sizeHint().height()};
}

QMenu *CloseButtonStylePicker::makeMenu()
{
    // The menu is a child of the picker, so one that is made but never shown lives until the
    // picker goes.
    auto *menu = new QMenu(this);
    for (const CloseButtonXStyle style : Enums::allCases<CloseButtonXStyle>()) {
        QAction *item = menu->addAction(Enums::label(style));
        item->setCheckable(true);
        item->setChecked(style == m_selection);
        connect(item, &QAction::triggered, this, [this, style] {
            // The selection is stored before the signal, so a slot that reads `selection` gets the
            // new style. Picking the current style changes nothing here but still emits.
            setSelection(style);
            Q_EMIT styleChosen(style);
        });
    }
    return menu;
}

void CloseButtonStylePicker::showMenu()
{
    QMenu *menu = makeMenu();
    // Without this each click would leave another closed menu among the picker's children.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(mapToGlobal(QPoint(0, height())));
}

void CloseButtonStylePicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = appIsInDarkMode();
    // The inset is half of the 0.5 pen, which keeps the outline's outer half inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
    painter.setBrush(fieldFill(dark));
    painter.setPen(QPen(fieldStroke(dark), 0.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRoundedRect(bounds, pickerCornerRadius, pickerCornerRadius);
    QColor secondary = palette().color(QPalette::WindowText);
    secondary.setAlphaF(0.55);
    // At a width of 280 the chevrons run from 261 to 268, leaving 12 to the right edge as the
    // layout's left margin does.
    drawUpDownChevrons(painter, QRectF(width() - 12 - chevronWidth, 0, chevronWidth, height()),
                       secondary);
}
