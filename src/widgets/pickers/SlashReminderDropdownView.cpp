#include "widgets/pickers/SlashReminderDropdownView.h"

#include "widgets/jot/JotSchemeColors.h"
#include "widgets/pickers/SlashPickerRow.h"
#include "widgets/pickers/SlashReminderNav.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QVBoxLayout>

SlashReminderDropdownView::SlashReminderDropdownView(
    const JotBarAccentPalette &palette, bool dark, bool hasReminder, SlashReminderNav &nav,
    std::function<void(JotReminderOption)> onPick, QWidget *parent)
    : QWidget(parent), m_palette(palette), m_nav(&nav)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(inset, inset + 4, inset, inset + 4);
    stack->setSpacing(0);
    const QList<JotReminderOption> options =
        JotReminderOptions::offeredOptions(hasReminder);
    for (int index = 0; index < options.size(); ++index) {
        const JotReminderOption option = options.at(index);
        auto *row = new SlashPickerRow(
            JotReminderOptions::title(option),
            {JotSchemeColors::primary(dark), palette.accentSelectedFill.toQColor()}, this);
        row->setFixedWidth(width);
        row->setSymbol(option == JotReminderOption::clear ? QStringLiteral("×")
                                                                        : QStringLiteral("◷"));
        connect(row, &QAbstractButton::clicked, this, [onPick, option] { onPick(option); });
        row->onHover = [this, index] {
            if (m_nav)
                m_nav->setSelectedIndex(index);
        };
        stack->addWidget(row);
        m_rows.append(row);
    }
    connect(&nav, &SlashReminderNav::selectedIndexChanged, this,
            &SlashReminderDropdownView::highlight);
    highlight(nav.selectedIndex());
}

void SlashReminderDropdownView::highlight(int index)
{
    for (int at = 0; at < m_rows.size(); ++at)
        m_rows.at(at)->setHighlighted(at == index);
}

void SlashReminderDropdownView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF surface = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath shape;
    shape.addRoundedRect(surface, 10, 10);
    QLinearGradient fill(surface.topLeft(), surface.bottomLeft());
    fill.setColorAt(0, m_palette.backgroundTop.toQColor());
    fill.setColorAt(1, m_palette.backgroundBottom.toQColor());
    painter.fillPath(shape, fill);
    painter.setPen(QPen(m_palette.border.toQColor(), 1));
    painter.drawPath(shape);
}
