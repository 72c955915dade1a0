/*
 * Changes the table's size by corner, by column divider and by fitting a column to its text. The
 * two drags recompute from values saved at the press and write each step with setRecord, dropping
 * the layout cache afterwards because the cached layout belongs to the old sizes. Fitting a column
 * is a single action and goes through commitRecord. For heights, the grid is kept apart from the
 * caption and badge bands under it: the frame covers all of them, the stored manual height the
 * grid alone.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "editor/textview/reach/TextViewPlacement.h"
#include "model/tables/TableEdit.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/host/FloatingLayoutReach.h"

#include <QtGui/QFontMetricsF>

namespace {

// The least a corner resize leaves a table wider than the note's text column.
constexpr double resizeWidthBeyondText = 18;
// Around a header title and a cell text, left and right together, when fitting a column.
constexpr double autoFitHeaderInset = 22;

// A text with line breaks is as wide as its longest line: "ab\nabcd" counts as "abcd".
double widestLine(const QFontMetricsF &metrics, const QString &text)
{
    double widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    return widest;
}

} // namespace

double FloatingTableView::naturalContentHeight() const
{
    return Layout::naturalContentHeight(m_record, objectFont(Layout::textPoints, QFont::Normal));
}

double FloatingTableView::minimumResizeHeight() const
{
    const Layout &layout = currentLayout();
    const double badgeBar = layout.badgeBarRect ? layout.badgeBarRect->height() : 0;
    // What is left of the total after grid and badge bar is the caption's share. A grid of 120, a
    // badge bar of 10 and a total of 150 leave 20.
    const double captionBand = layout.totalSize.height() - layout.contentHeight - badgeBar;
    return naturalContentHeight() + badgeBar + std::max(captionBand, 0.0);
}

void FloatingTableView::resizeFromCorner(double dx, double dy)
{
    const std::optional<Corner> corner = m_gesture.activeResizeCorner;
    if (!corner)
        return;
    const bool west = isWestCorner(*corner);
    const bool north = isNorthCorner(*corner);
    const Rect start = m_gesture.dragOriginalFrame;
    MirvoTextView *owner = ownerTextView();
    const double widest = owner ? std::min(FloatingTable::maximumWidth,
                                           floatingLayoutWidth(*owner) + resizeWidthBeyondText)
                                : FloatingTable::maximumWidth;
    // The lower limit is applied last, so in a very narrow note the minimum width wins over the
    // note's width. The height below works alike: the content's height wins over the largest
    // manual one.
    const double width = std::max(std::min(west ? start.width() - dx : start.width() + dx, widest),
                                  FloatingTable::minimumWidth);
    const double least = minimumResizeHeight();
    double height = std::max(std::min(north ? start.height() - dy : start.height() + dy,
                                      Layout::largestManualHeight),
                             least);
    // The corner opposite the dragged one stays put. Pulling a west corner right by 50 on a table
    // at x 100, 300 wide, gives width 250 and x 150, so the right edge remains at 400.
    Point origin{west ? start.maxX() - width : start.minX(),
                 north ? start.maxY() - height : start.minY()};
    if (owner) {
        const FloatingObjectsShared::ContentBand band = FloatingObjectsShared::contentBand(*owner);
        // A top edge held at the limit leaves the bottom edge where it was.
        if (north && origin.y < band.minY) {
            // From y 40 and height 200, pulling up by 60 asks for y -20 and height 260. With the
            // band starting at 10, the height becomes 230 and the bottom edge stays at 240.
            height = std::max(least, std::min(start.maxY() - band.minY, Layout::largestManualHeight));
            origin.y = band.minY;
        }
        origin = FloatingObjectsShared::clampedOrigin(origin, {0, 0, width, height}, band);
    }
    setFrame({origin, Size{width, height}});

    // The stretch is stored as the grid's own height, without the bands under it, so the
    // layout gives back the frame the pointer made.
    const double bands = least - naturalContentHeight();
    FloatingTable resized = m_record;
    resized.x = origin.x;
    resized.y = origin.y;
    resized.width = width;
    resized.manualHeight =
        height > least + frameTolerance ? std::optional(height - bands) : std::nullopt;
    setRecord(resized);
    invalidateLayoutCache();
    fitHeightToLayout();
    positionToolbar();
    update();
    if (FloatingObjectHost *host = objectHost()) {
        updateFloatingWrap(*host);
        updateFloatingHeight(*host);
    }
}

void FloatingTableView::dragColumnDivider(double dx)
{
    const double available = frame().width() - Layout::gutterWidth;
    // The distance is applied to the widths from the press, so dx has to be the whole way since
    // then, not the last step.
    std::optional<FloatingTable> dragged = TableColumnWidths::withDividerDragged(
        m_record, m_gesture.dragColumnStartWidths, m_gesture.dragColumnLeftIndex, dx, available);
    if (!dragged)
        return;
    dragged->modifiedAt = Date::now();
    setRecord(*dragged);
    invalidateLayoutCache();
    update();
    unsetCursor();
}

void FloatingTableView::autoFitColumn(qsizetype column)
{
    if (column < 0 || column >= m_record.columns.size())
        return;
    const QFontMetricsF body(objectFont(Layout::textPoints, QFont::Normal));
    const QFontMetricsF header(objectFont(Layout::textPoints, QFont::DemiBold));
    const QString title = m_record.columns[column].title;
    // An untitled column is measured by the name it would be read out as.
    double wanted =
        widestLine(header, title.isEmpty() ? QStringLiteral("Column %1").arg(column + 1) : title) +
        autoFitHeaderInset;
    const double cellInset = Layout::horizontalCellInset(m_record.style.compact);
    for (qsizetype row = 0; row < m_record.rows.size(); ++row) {
        // Measured by the display text, which can differ from the raw value. Empty cells are
        // skipped, so a column without text is fitted to its title.
        const QString text = cachedDisplayText(row, column);
        if (!text.isEmpty())
            wanted = std::max(wanted, widestLine(body, text) + cellInset);
    }
    // The wanted width is a request: the model weighs it against the space beside the gutter, and
    // without a result nothing is committed.
    const double available = std::max(frame().width() - Layout::gutterWidth, 0.0);
    if (std::optional<TableEdit> fitted =
            TableColumnWidths::autoFit(m_record, column, wanted, available))
        commitRecord(std::move(fitted->record), fitted->actionName);
}
