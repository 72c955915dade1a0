/*
 * Fits a label into a fixed column and puts the control beside it. The font size is worked out
 * once, in the constructor, so changing the label's text later does not fit it again.
 */
#include "settings/cards/NoteDesignRow.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <cmath>

namespace {

constexpr double noteDesignRowLabelPoints = 12;
constexpr double noteDesignRowSmallestScale = 0.82;

// The largest size, down to the smallest scale, at which the text fits two lines of the column.
QFont fittedLabelFont(const QString &text, int width)
{
    QFont font = Fonts::system(noteDesignRowLabelPoints, QFont::Medium);
    // Tries 12 points, then 2 % of that less each time, down to 9.84; the 1e-9 lets 0.82 itself be
    // tried despite rounding in the repeated subtraction. If no size fits, the smallest is
    // returned.
    for (double scale = 1; scale >= noteDesignRowSmallestScale - 1e-9; scale -= 0.02) {
        Fonts::setPoints(font, noteDesignRowLabelPoints * scale);
        const QFontMetricsF metrics(font);
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
        // The width test catches a single long word, which word wrap cannot break.
        if (needed.height() <= 2 * metrics.lineSpacing() + 0.5 && needed.width() <= width)
            return font;
    }
    return font;
}

} // namespace

NoteDesignRow::NoteDesignRow(const QString &label, double labelWidth, QWidget *control,
                             QWidget *parent)
    : QWidget(parent), m_label(new QLabel(label)), m_control(control)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const int width = int(std::lround(labelWidth));
    m_label->setFont(fittedLabelFont(label, width));
    m_label->setForegroundRole(QPalette::PlaceholderText);
    m_label->setWordWrap(true);
    m_label->setFixedWidth(width);
    const QFontMetricsF metrics(m_label->font());
    m_label->setMaximumHeight(int(std::ceil(2 * metrics.lineSpacing())));
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    row->addWidget(control, 1, Qt::AlignLeft | Qt::AlignVCenter);
}
