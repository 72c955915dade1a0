/*
 * Paints the font dropdown's list items from their roles and asks the dropdown for what the item
 * lacks: the row's typeface and whether the list is scrolling. Rows are laid out from the left as
 * margin, check column, gap and name, and all have one height. The delegate holds a reference to
 * the dropdown, which must outlive it.
 */
#include "widgets/pickers/InstalledFontDropdownRow.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/glyphs/SymbolGlyphs.h"
#include "widgets/painting/RoundedFillStamp.h"
#include "widgets/pickers/InstalledFontDropdown.h"

#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr int fontRowOuterInset = 4;
constexpr int labelInsetX = 10;
constexpr int labelInsetY = 6;
constexpr int checkColumn = 14;
constexpr double checkSide = 10;
constexpr int fontRowSpacing = 6;
constexpr double fontRowCornerRadius = 6;

} // namespace

InstalledFontDropdownRow::InstalledFontDropdownRow(const InstalledFontDropdown &dropdown,
                                                   QObject *parent)
    : QStyledItemDelegate(parent), m_dropdown(dropdown)
{}

bool InstalledFontDropdownRow::isActive(bool highlighted, bool hovered, bool scrolling)
{
    // Scrolling suppresses both causes, so no highlight flickers along as rows pass under a
    // resting pointer.
    return (highlighted || hovered) && !scrolling;
}

void InstalledFontDropdownRow::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const bool active =
        isActive(index.data(highlightedRole).toBool(),
                 option.state.testFlag(QStyle::State_MouseOver), m_dropdown.isScrolling());
    const QRectF row = QRectF(option.rect).adjusted(fontRowOuterInset, 0, -fontRowOuterInset, 0);
    // The view lends the same painter to other rows, so the font, pen and hint set here must be
    // undone at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (active) {
        RoundedFillStamp::fillSmooth(*painter, row, fontRowCornerRadius,
                                     option.palette.color(QPalette::Highlight));
    }
    const QColor foreground = active ? QColor(Qt::white) : option.palette.color(QPalette::Text);
    const QRectF label = row.adjusted(labelInsetX, labelInsetY, -labelInsetX, -labelInsetY);
    if (index.data(checkedRole).toBool()) {
        // The mark is centred in its column: (14 - 10) / 2 leaves 2 on either side.
        const QRectF check(label.left() + (checkColumn - checkSide) / 2,
                           label.center().y() - checkSide / 2, checkSide, checkSide);
        SymbolGlyphs::drawCheckmark(*painter, check, foreground, 1.8);
    }
    const QFont font = m_dropdown.rowFont(index.row());
    // The column is reserved whether or not the row is checked. From the item's left edge the name
    // starts at 4 + 10 + 14 + 6 = 34.
    const QRectF name = label.adjusted(checkColumn + fontRowSpacing, 0, 0, 0);
    painter->setFont(font);
    painter->setPen(foreground);
    // The name is shortened with the metrics of the font it is drawn in, as each face has its own
    // widths.
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      QFontMetricsF(font).elidedText(index.data(Qt::DisplayRole).toString(),
                                                     Qt::ElideRight, name.width()));
    painter->restore();
}

QSize InstalledFontDropdownRow::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Measured with the system font and not the row's face, so sizing needs no installed font and
    // rows are equally high. A line height of 17.4 would give 18 + 2 * 6 = 30.
    const double line = QFontMetricsF(Fonts::system(InstalledFontDropdown::rowPoints)).height();
    return {0, int(std::ceil(line)) + 2 * labelInsetY};
}
