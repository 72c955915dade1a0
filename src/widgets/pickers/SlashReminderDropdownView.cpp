/*
 * Shows the offered reminder options as a column of rows on a rounded, gradient-filled surface.
 * The selection lives in SlashReminderNav: hovering a row only sets the index there, and the nav's
 * signal comes back to highlight, which updates the rows. A click bypasses the nav and hands the
 * row's option to onPick.
 */
#include "widgets/pickers/SlashReminderDropdownView.h"

#include "widgets/jot/JotReminderMenuLook.h"
#include "widgets/jot/JotSchemeColors.h"
#include "widgets/pickers/SlashPickerRow.h"
#include "widgets/pickers/SlashReminderNav.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QFrame>
#include <QtWidgets/QVBoxLayout>

SlashReminderDropdownView::SlashReminderDropdownView(
    const JotBarAccentPalette &palette, bool dark, bool hasReminder, SlashReminderNav &nav,
    std::function<void(JotReminderOption)> onPick, QWidget *parent)
    : QWidget(parent), m_palette(palette), m_nav(&nav)
{
    setFocusPolicy(Qt::NoFocus);
    // Leaves the pixels outside the rounded outline see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    using namespace JotReminderMenuLook;
    auto *stack = new QVBoxLayout(this);
    const int padding = qRound(verticalPadding);
    // The painted surface starts `inset` in from the edges; the extra padding keeps the first and
    // last rows off its top and bottom.
    stack->setContentsMargins(inset, inset + padding, inset, inset + padding);
    stack->setSpacing(0);
    const QList<JotReminderOption> options =
        JotReminderOptions::offeredOptions(hasReminder);
    for (int index = 0; index < options.size(); ++index) {
        const JotReminderOption option = options.at(index);
        const QColor text = isDestructive(option) ? destructiveColor() : JotSchemeColors::primary(dark);
        auto *row = new SlashPickerRow(JotReminderOptions::title(option),
                                       {text, palette.accentSelectedFill.toQColor()}, this);
        row->setFixedSize(qRound(JotReminderMenuLook::width), qRound(rowHeight));
        row->setSymbol(symbol(option));
        // Each row holds its own copy of the callback and option. The callback is not tested
        // before the call, so it must not be empty.
        connect(row, &QAbstractButton::clicked, this, [onPick, option] { onPick(option); });
        row->onHover = [this, index] {
            if (m_nav)
                m_nav->setSelectedIndex(index);
        };
        stack->addWidget(row);
        m_rows.append(row);
        // The second test keeps a divider from ending the list. Dividers stay out of m_rows, so a
        // row's position there equals its option's index.
        if (hasDividerAfter(option) && index + 1 < options.size()) {
            auto *divider = new QFrame(this);
            divider->setFrameShape(QFrame::HLine);
            divider->setFixedHeight(qRound(dividerHeight));
            divider->setContentsMargins(qRound(dividerInset), 0, qRound(dividerInset), 0);
            stack->addWidget(divider);
        }
    }
    connect(&nav, &SlashReminderNav::selectedIndexChanged, this,
            &SlashReminderDropdownView::highlight);
    // The signal reports later changes only, so the selection already in the nav is applied once
    // by hand.
    highlight(nav.selectedIndex());
}

// An index outside the rows, such as -1, clears the highlight from them all.
void SlashReminderDropdownView::highlight(int index)
{
    for (int at = 0; at < m_rows.size(); ++at)
        m_rows.at(at)->setHighlighted(at == index);
}

QPainterPath SlashReminderDropdownView::paintedOutline() const
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                         JotReminderMenuLook::cornerRadius, JotReminderMenuLook::cornerRadius);
    return shape;
}

void SlashReminderDropdownView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = paintedOutline();
    const QRectF surface = shape.boundingRect();
    // The gradient spans the outline's height rather than the widget's, so both end colours appear
    // at the surface's own edges.
    QLinearGradient fill(surface.topLeft(), surface.bottomLeft());
    fill.setColorAt(0, m_palette.backgroundTop.toQColor());
    fill.setColorAt(1, m_palette.backgroundBottom.toQColor());
    painter.fillPath(shape, fill);
    painter.setPen(QPen(m_palette.border.toQColor(), 1));
    // The painter has no brush by default, so this adds just the border, centred on the outline,
    // over the fill.
    painter.drawPath(shape);
}
