/*
 * Draws menu-style rows as buttons with a tick, a label and a hover highlight, and builds a choice
 * picker from them. MenuPickerRow handles the look and tells assistive technology about changes,
 * while MenuChoiceRow adds a value to it. MenuChoicePicker creates one row per choice and sends
 * each click to select, which updates the rows before it calls the owner. arrangeMenuPickerRows
 * stacks the rows and fixes the container's height to fit them.
 */
#include "widgets/pickers/MenuPickerRow.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/WidgetAccessibility.h"

#include <QtGui/QAccessible>
#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr double menuPickerTickX = 13;
constexpr double menuPickerLabelX = 30;
constexpr double menuPickerHighlightInsetX = 7;
constexpr double menuPickerHighlightInsetY = 1;
constexpr double menuPickerHighlightRadius = 4;

// Text drawn from x, centred vertically in the row.
void drawMenuPickerText(QPainter &painter, const QRectF &bounds, double x, const QFont &font,
                        const QString &text)
{
    painter.setFont(font);
    // The rect loses x from its width, so it still ends at the row's right edge.
    painter.drawText(QRectF(x, bounds.top(), bounds.width() - x, bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace

MenuPickerRow::MenuPickerRow(const QString &label, const QString &accessibleLabel,
                             const QString &help, QWidget *parent)
    : QAbstractButton(parent), m_label(label)
{
    WidgetAccessibility::install();
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(accessibleLabel);
    setAccessibleDescription(help);
}

void MenuPickerRow::setTicked(bool ticked)
{
    if (!assignIfChanged(m_ticked, ticked))
        return;
    update();
    // Built after m_ticked has changed, so a value text that depends on the tick is the new one.
    // An unchanged tick returns above and announces nothing.
    QAccessibleValueChangeEvent changed(this, accessibleValueText());
    QAccessible::updateAccessibility(&changed);
}

void MenuPickerRow::setHovered(bool hovered)
{
    if (std::exchange(m_hovered, hovered) != hovered)
        update();
}

void MenuPickerRow::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    setHovered(true);
}

void MenuPickerRow::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    setHovered(false);
}

void MenuPickerRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QColor text = palette().color(QPalette::WindowText);
    if (m_hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Highlight));
        painter.drawRoundedRect(
            bounds.adjusted(menuPickerHighlightInsetX, menuPickerHighlightInsetY,
                            -menuPickerHighlightInsetX, -menuPickerHighlightInsetY),
            menuPickerHighlightRadius, menuPickerHighlightRadius);
        text = palette().color(QPalette::HighlightedText);
    }
    // The highlight was filled with no pen, and text is drawn with the pen, so it has to be set
    // again before the tick and the label.
    painter.setPen(text);
    if (m_ticked)
        drawMenuPickerText(painter, bounds, menuPickerTickX, Fonts::system(12, QFont::Bold),
                           QStringLiteral(u"\u2713"));
    // The label starts at the same x with or without a tick, so labels line up across rows.
    drawMenuPickerText(painter, bounds, menuPickerLabelX, Fonts::system(13), m_label);
}

// Installs a new layout on the container, which must not have one yet. The rows become its
// children through that layout. The height is exact, so three rows take 3 * rowHeight and an empty
// list gives 0, while the width may grow beyond the minimum.
void arrangeMenuPickerRows(QWidget &container, const QList<MenuPickerRow *> &rows, int minimumWidth)
{
    auto *column = new QVBoxLayout(&container);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (MenuPickerRow *row : rows)
        column->addWidget(row);
    container.setMinimumWidth(minimumWidth);
    container.setFixedHeight(MenuPickerRow::rowHeight * int(rows.size()));
    container.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

MenuChoiceRow::MenuChoiceRow(int value, const QString &label, const QString &accessibleLabel,
                             const QString &help, QWidget *parent)
    : MenuPickerRow(label, accessibleLabel, help, parent), m_value(value)
{}

QString MenuChoiceRow::accessibleValueText() const
{
    // An unselected row has an empty value text instead of a word for it.
    return isSelected() ? tr("Selected") : QString();
}

MenuChoicePicker::MenuChoicePicker(int width, const QList<Choice> &choices, int current,
                                   const QString &help, std::function<void(int)> onSelect,
                                   QWidget *parent)
    : QWidget(parent), m_onSelect(std::move(onSelect)), m_current(current)
{
    for (const Choice &choice : choices) {
        auto *row =
            new MenuChoiceRow(choice.value, choice.label, choice.accessibleLabel, help, this);
        // Set before the click is connected, so building the picker never calls onSelect. If
        // current matches no choice, no row starts selected.
        row->setSelected(choice.value == current);
        connect(row, &QAbstractButton::clicked, this,
                [this, value = choice.value] { select(value); });
        m_rows.append(row);
    }
    // A QList of derived pointers does not convert to one of base pointers, so the list is built
    // anew from the iterators.
    arrangeMenuPickerRows(*this, {m_rows.cbegin(), m_rows.cend()}, width);
}

void MenuChoicePicker::select(int value)
{
    // The value and the rows are updated before the callback, so the owner sees the finished
    // state. Clicking the current choice again still calls it. Choices that share a value are all
    // selected together.
    m_current = value;
    for (MenuChoiceRow *row : std::as_const(m_rows))
        row->setSelected(row->value() == value);
    if (m_onSelect)
        m_onSelect(value);
}
