/*
 * Draws a setting's current value as wrapping text with a chevron beside it, on a flat push button
 * whose attached menu Qt opens on a press. setValue feeds the text that both sizeHint and
 * paintEvent read, and the two take the same margins off the width, so the height asked for fits
 * the lines drawn.
 */
#include "capture/reminders/panel/SettingMenuButton.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/reminders/ReminderSettingControl.h"

#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

namespace {

constexpr int valueLeading = 12;
constexpr int valueTrailing = 8;
constexpr int valueVertical = 8;
constexpr int chevronColumn = 22;
constexpr int chevronGap = 8;
constexpr double chevronSide = 10;

} // namespace

SettingMenuButton::SettingMenuButton(const QString &rowLabel, QWidget *parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
    setAccessibleName(rowLabel);
    setMenu(new QMenu(this));
    RowPlaceLog::logWhenShown(*menu());
    QFont valueFont = font();
    Fonts::setPoints(valueFont, 16);
    valueFont.setWeight(QFont::Medium);
    setFont(valueFont);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void SettingMenuButton::setValue(const QString &value)
{
    setText(value);
    setAccessibleDescription(value);
    updateGeometry();
}

QSize SettingMenuButton::sizeHint() const
{
    // The setting box fixes the width; a long value wraps onto more lines.
    const int width = ReminderSettingControl::boxWidth;
    // Takes off 12 + 8 + 22 + 8 = 50, the same as textArea loses in paintEvent. If the two
    // differed, the text could wrap into more lines than the height allows.
    const int textWidth = width - valueLeading - valueTrailing - chevronColumn - chevronGap;
    const QRect lines = QFontMetrics(font()).boundingRect(QRect(0, 0, textWidth, 1000),
                                                          Qt::TextWordWrap, text());
    return {width, lines.height() + 2 * valueVertical};
}

void SettingMenuButton::paintEvent(QPaintEvent *)
{
    // The base paintEvent is not called, so the style adds no frame, label or menu arrow of its
    // own.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(valueLeading, valueVertical, -valueTrailing,
                                                -valueVertical);
    const QRectF textArea = area.adjusted(0, 0, -(chevronColumn + chevronGap), 0);
    const QColor primary = palette().color(QPalette::WindowText);
    painter.setPen(primary);
    painter.setFont(font());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
    QColor secondary = primary;
    secondary.setAlphaF(0.55f);
    // The symbol, 10 wide, is centred in this 22-wide column, which leaves 6 on each side.
    const QRectF column(area.right() - chevronColumn, area.top(), chevronColumn, area.height());
    SymbolRegistry::draw(painter, u"chevron.down",
                         QRectF(column.center() - QPointF(chevronSide / 2, chevronSide / 2),
                                QSizeF(chevronSide, chevronSide)),
                         secondary);
}
