/*
 * Draws a picker row and tells assistive tools whether it is checked. The setters store state that
 * paintEvent and the accessible value read later; highlighting changes only the look, and checking
 * only the symbol's owner and the spoken value.
 */
#include "widgets/pickers/SlashPickerRow.h"

#include "widgets/accessibility/ValuedAccessible.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QAccessible>
#include <QtGui/QPainter>
#include <mutex>
#include <utility>

namespace {

// A button whose value says whether the row's folder holds the note.
QAccessibleInterface *makeSlashPickerRowAccessible(const QString &, QObject *object)
{
    // Qt offers the factory objects of other classes too; returning null leaves those to other
    // factories.
    auto *row = qobject_cast<SlashPickerRow *>(object);
    if (!row)
        return nullptr;
    // The closure reads the state whenever the value is asked for, so it stays current.
    return new ValuedAccessible(row, QAccessible::Button, [row] {
        return row->isRowChecked() ? SlashPickerRow::tr("Selected")
                                   : SlashPickerRow::tr("Not selected");
    });
}

} // namespace

SlashPickerRow::SlashPickerRow(const QString &title, Colors colors, QWidget *parent)
    : QAbstractButton(parent), m_colors(colors)
{
    // Before the text is set: that may already ask for the row's interface.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(makeSlashPickerRowAccessible); });
    setText(title);
    setAccessibleName(title);
    setFixedHeight(rowHeight);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void SlashPickerRow::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    update();
}

void SlashPickerRow::setHighlighted(bool highlighted)
{
    if (std::exchange(m_highlighted, highlighted) != highlighted)
        update();
}

// This hides the base class's non-virtual setChecked and leaves the button's own checked state
// alone, so it has to be called on a SlashPickerRow. The new state is stored before the event goes
// out, so a tool that asks back gets the new value; a hidden row sends no event.
void SlashPickerRow::setChecked(bool checked)
{
    if (std::exchange(m_rowChecked, checked) != checked && isVisible()) {
        QAccessibleValueChangeEvent changed(this, checked ? tr("Selected") : tr("Not selected"));
        QAccessible::updateAccessibility(&changed);
    }
    update();
}

void SlashPickerRow::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    if (onHover && isEnabled())
        onHover();
}

void SlashPickerRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    // In a row of 200 by 32 this spans 4 to 196 across. The symbol's column then runs from 12 to
    // 30 and the title from 39 to 188, which leaves it 149.
    const QRectF area = QRectF(rect()).adjusted(4, 1, -4, -1);
    if (m_highlighted && isEnabled()) {
        RoundedFillStamp::fillSmooth(painter, area, 6, m_colors.selectedFill);
    }
    painter.setPen(m_colors.text);
    QFont symbolFont = font();
    symbolFont.setPointSizeF(13);
    symbolFont.setWeight(QFont::DemiBold);
    painter.setFont(symbolFont);
    const QRectF symbolColumn(area.left() + 8, area.top(), 18, area.height());
    painter.drawText(symbolColumn, Qt::AlignCenter, m_symbol);
    QFont titleFont = font();
    titleFont.setPointSizeF(13);
    painter.setFont(titleFont);
    const QRectF titleArea = area.adjusted(8 + 18 + 9, 0, -8, 0);
    painter.drawText(
        titleArea, Qt::AlignVCenter | Qt::AlignLeft,
        painter.fontMetrics().elidedText(text(), Qt::ElideRight, int(titleArea.width())));
}
