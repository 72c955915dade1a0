/*
 * Builds the pickers' shared pieces: functions that return Qt widgets set up for a picker, and
 * small widgets that paint a symbol through PickerGlyphs. The painted ones keep the symbol's name
 * and look their colours up in the palette at each paint, so they follow a palette change. The
 * buttons, the tabs and the list refuse focus, which leaves typing in the search field. The scroll
 * area hides its own bar but keeps it as the source of range and value for a second bar laid over
 * the content.
 */
#include "widgets/pickers/PickerParts.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/painting/RoundedFillStamp.h"
#include "widgets/pickers/PickerGlyphs.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollBar>

namespace {

// The floating bar covers this much of the content's right edge.
constexpr int overlayScrollBarWidth = 7;

} // namespace

QFrame *pickerDivider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    // A plain frame line is drawn in the widget's foreground role, so this choice sets its colour.
    line->setForegroundRole(QPalette::Mid);
    return line;
}

QLineEdit *pickerSearchField(const QString &placeholder, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    field->setFont(Fonts::system(13));
    return field;
}

// The layout comes back without a parent, so the caller has to add it to a layout or widget; the
// symbol and the field belong to `parent` from the start. The field takes all the spare width: in
// a row 240 wide, 20 of margins, 12 of symbol and 7 of spacing leave it 201.
PickerSearchRow pickerSearchRow(const QString &placeholder, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(7);
    row->addWidget(new PickerSymbol(QStringLiteral("magnifyingglass"), 12,
                                    QPalette::PlaceholderText, 1, parent),
                   0, Qt::AlignVCenter);
    QLineEdit *field = pickerSearchField(placeholder, parent);
    row->addWidget(field, 1);
    return {row, field};
}

QListWidget *pickerList(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setFrameShape(QFrame::NoFrame);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // The list may measure one row and use that size for the rest, so rows of differing heights
    // would be laid out wrongly.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Without tracking, move events arrive only while a button is held, and the list would not
    // notice which row the pointer is over.
    list->setMouseTracking(true);
    list->viewport()->setAttribute(Qt::WA_Hover);
    // The viewport is a widget of its own; filling itself would cover the picker's background
    // behind the rows.
    list->viewport()->setAutoFillBackground(false);
    list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; }"));
    return list;
}

PickerCircleButton::PickerCircleButton(const QString &symbol, double symbolPoints,
                                       const QString &label, QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol), m_symbolPoints(symbolPoints)
{
    setFixedSize(24, 24);
    // The button shows no text, so the label serves as both tooltip and accessible name.
    setToolTip(label);
    setAccessibleName(label);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void PickerCircleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorMixing::withAlpha(primary, isDown() ? 0.16 : 0.08));
    painter.drawEllipse(QRectF(rect()));
    // The symbol's square is 0.8 of its point size: 10 points give a side of 8, from 8 to 16 on
    // both axes. The 12 is half the fixed size of 24, so the two change together.
    const double side = m_symbolPoints * 0.8;
    PickerGlyphs::draw(painter, m_symbol,
                       QRectF(QPointF(12 - side / 2, 12 - side / 2), QSizeF(side, side)), primary);
}

PickerSymbolButton::PickerSymbolButton(const QString &symbol, const QString &label, QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol)
{
    setFixedSize(14, 14);
    setToolTip(label);
    setAccessibleName(label);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void PickerSymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PickerGlyphs::draw(painter, m_symbol, QRectF(rect()),
                       palette().color(QPalette::PlaceholderText));
}

// Keeps the role rather than a colour, so that each paint resolves it against the current palette.
PickerSymbol::PickerSymbol(const QString &symbol, int side, QPalette::ColorRole role, double alpha,
                           QWidget *parent)
    : QWidget(parent), m_symbol(symbol), m_role(role), m_alpha(alpha)
{
    setFixedSize(side, side);
}

void PickerSymbol::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PickerGlyphs::draw(painter, m_symbol, QRectF(rect()),
                       ColorMixing::withAlpha(palette().color(m_role), m_alpha));
}

PickerCategoryTab::PickerCategoryTab(const QString &symbol, const QString &title, QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol)
{
    // Checkable but not exclusive: lighting one tab does not clear its neighbours, and a click
    // toggles even a lit tab. The owner therefore has to set the checked state of the tabs to
    // match the category shown.
    setCheckable(true);
    setAutoExclusive(false);
    setToolTip(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(28);
    // Tabs in one row share its width, while their height stays at 28.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PickerCategoryTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = palette().color(QPalette::Highlight);
    if (isChecked()) {
        RoundedFillStamp::fillSmooth(painter, QRectF(rect()), 6,
                                     ColorMixing::withAlpha(accent, 0.18));
    }
    // The symbol is painted over the fill, in the full accent colour against the fill's 0.18. In a
    // tab 50 wide its square of 15 starts at (17.5, 6.5).
    const QColor color = isChecked() ? accent : palette().color(QPalette::PlaceholderText);
    constexpr double side = 15;
    PickerGlyphs::draw(
        painter, m_symbol,
        QRectF(QRectF(rect()).center() - QPointF(side / 2, side / 2), QSizeF(side, side)), color);
}

void PickerSearchBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The outline is one unit wide and centred on the path, so a path inset by half a unit puts it
    // wholly inside the widget instead of losing its outer half.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    painter.fillPath(shape, palette().color(QPalette::Base));
    painter.strokePath(
        shape, QPen(ColorMixing::withAlpha(palette().color(QPalette::WindowText), 0.12), 1));
}

PickerOverlayScrollArea::PickerOverlayScrollArea(QWidget *parent)
    : QScrollArea(parent), m_overlay(new QScrollBar(Qt::Vertical, this))
{
    // With the policy off the viewport gives up no width for a bar, yet the built-in bar still
    // holds the range and value that the floating one copies.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar *inner = verticalScrollBar();
    connect(inner, &QScrollBar::rangeChanged, m_overlay, [this](int minimum, int maximum) {
        m_overlay->setRange(minimum, maximum);
        m_overlay->setPageStep(verticalScrollBar()->pageStep());
        m_overlay->setSingleStep(verticalScrollBar()->singleStep());
        // Shown only when there is something to scroll: content of 500 in a viewport of 300 has
        // the range 0 to 200, while content that fits has an empty range.
        m_overlay->setVisible(maximum > minimum);
    });
    // The two bars set each other without looping, because setValue emits nothing when the value
    // is already the same.
    connect(inner, &QScrollBar::valueChanged, m_overlay, &QScrollBar::setValue);
    connect(m_overlay, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
    m_overlay->hide();
}

void PickerOverlayScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // The floating bar is in no layout, so it has to be placed again on each resize: in an area
    // 300 wide it starts at 293. Raising it keeps it above the viewport.
    m_overlay->setGeometry(width() - overlayScrollBarWidth, 0, overlayScrollBarWidth, height());
    m_overlay->raise();
}
