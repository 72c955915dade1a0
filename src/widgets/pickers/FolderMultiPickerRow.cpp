/*
 * Paints one folder row and turns pointer and assistive input into calls on two callbacks that its
 * owner sets. The row changes neither its check state nor its highlight by itself: a click calls
 * onToggle, the pointer's coming and going calls onHoverChange, and the owner answers through
 * setOn and setHovered. Those two repaint only when the value differs, so the owner may call them
 * freely.
 */
#include "widgets/pickers/FolderMultiPickerRow.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/WidgetAccessibility.h"
#include "widgets/glyphs/ChipGlyphs.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QAccessible>
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

FolderMultiPickerRow::FolderMultiPickerRow(const QString &name, bool isOn, QWidget *parent)
    : QWidget(parent), m_name(name), m_isOn(isOn)
{
    setAccessibleName(name);
    WidgetAccessibility::install();
}

void FolderMultiPickerRow::setOn(bool on)
{
    if (std::exchange(m_isOn, on) == on)
        return;
    update();
    // Screen readers hear the new value while the menu stays open.
    QAccessible::State changed;
    // The state names the flag that changed, not its new value. m_isOn is stored before the event
    // goes out, so isOn() already answers with the new value.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void FolderMultiPickerRow::setHovered(bool hovered)
{
    if (std::exchange(m_isHovered, hovered) != hovered)
        update();
}

bool FolderMultiPickerRow::accessibilityPress()
{
    if (onToggle)
        onToggle();
    return true;
}

void FolderMultiPickerRow::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (onHoverChange)
        onHoverChange(this, true);
}

void FolderMultiPickerRow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (onHoverChange)
        onHoverChange(this, false);
}

// Taken so the menu leaves the press alone; the row acts on the release.
void FolderMultiPickerRow::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void FolderMultiPickerRow::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A press that is dragged off the row and released elsewhere toggles nothing.
    if (rect().contains(event->position().toPoint()) && onToggle)
        onToggle();
}

void FolderMultiPickerRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor content = palette().color(QPalette::WindowText);
    if (m_isHovered) {
        RoundedFillStamp::fillSmooth(painter, QRectF(rect()).adjusted(7, 1, -7, -1), 4,
                                     palette().color(QPalette::Highlight));
        content = palette().color(QPalette::HighlightedText);
    }
    // Only the box's centre is used: x 19.5 and half the height, which is 12.5 in a row 25 high.
    const QRectF symbolBox(12, height() / 2.0 - 7, 15, 14);
    ChipGlyphs::draw(painter, m_isOn ? u"checkmark" : u"folder", symbolBox.center(), 11, content);
    const QFont font = Fonts::system(13);
    painter.setFont(font);
    painter.setPen(content);
    const double textHeight = QFontMetricsF(font).height();
    // The text rect ends at the row's right edge, and a longer name is cut there without an
    // ellipsis.
    painter.drawText(QRectF(34, height() / 2.0 - textHeight / 2, width() - 34, textHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, m_name);
}
