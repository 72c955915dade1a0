/*
 * Draws the list's column titles and turns clicks on them into sort orders. One function computes
 * the titles with their rectangles and state, and both painting and hit testing call it afresh, so
 * what is drawn and what can be clicked always match. A left press remembers the key under the
 * pointer; a release on the same title works out the new order, stores it and emits it. The sort
 * key itself changes only through its setter, while the order can come from the setter or from a
 * click.
 */
#include "library/list/LibraryListHeader.h"

#include "library/list/LibraryListColumns.h"
#include "library/list/LibraryListHeaderAccessible.h"
#include "library/list/LibraryListTextStyles.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"
#include "widgets/CursorOnHover.h"
#include "widgets/painting/ColorMixing.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double listHeaderTitlePoints = 11.5;
constexpr double listHeaderChevronPoints = 8;
constexpr double listHeaderChevronSpacing = 3;
constexpr double listHeaderRuleOpacity = 0.112;
constexpr double listHeaderActiveOpacity = 0.7;

QFont listHeaderTitleFont()
{
    return Fonts::system(listHeaderTitlePoints, QFont::DemiBold);
}

// The chevron always takes its room, so titles stay put when the sort moves.
QSizeF listHeaderLabelSize(const QString &text, bool withChevron)
{
    const QFontMetricsF metrics(listHeaderTitleFont());
    double width = metrics.horizontalAdvance(text);
    double height = metrics.height();
    if (withChevron) {
        const QSizeF chevron = CardSymbols::naturalSize(listHeaderChevronPoints);
        width += listHeaderChevronSpacing + chevron.width();
        height = std::max(height, chevron.height());
    }
    return {width, height};
}

// The rectangle covers the label and not the whole column, and it is also the clickable area.
// Sizes are rounded up so a fractional text width still fits, then capped by the column. In a
// column 32 high, a label 15 high starts (32 - 15) / 2 = 8 below the top.
QRect listHeaderLabelRect(const QRect &column, const QString &text, bool withChevron)
{
    const QSizeF size = listHeaderLabelSize(text, withChevron);
    const int width = std::min(column.width(), int(std::ceil(size.width())));
    const int height = std::min(column.height(), int(std::ceil(size.height())));
    return {column.left(), column.top() + (column.height() - height) / 2, width, height};
}

// The first entry carries the clicked direction, and the header reads its arrow from that entry.
// Keys that have no sortable column of their own give no order.
std::optional<LibraryItemSortOrder> listHeaderColumnOrder(LibrarySortKey key, Qt::SortOrder order)
{
    using Field = LibraryItemComparator::Field;
    switch (key) {
    case LibrarySortKey::title:
        return LibraryItemSortOrder{{Field::title, order}};
    case LibrarySortKey::modified:
        return LibraryItemSortOrder{{Field::modified, order}};
    case LibrarySortKey::size:
        return LibraryItemSortOrder{{Field::totalStorageBytes, order}};
    case LibrarySortKey::color:
        // Notes of one colour family keep reading A to Z whichever way the families run.
        return LibraryItemSortOrder{{Field::colorName, order}, {Field::title, Qt::AscendingOrder}};
    case LibrarySortKey::recent:
    case LibrarySortKey::folder:
    case LibrarySortKey::manual:
        break;
    }
    return std::nullopt;
}

} // namespace

LibraryListHeader::LibraryListHeader(QWidget *parent) : QWidget(parent)
{
    LibraryListHeaderAccessible::install();
    setFixedHeight(headerHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This promises Qt that paintEvent covers every pixel, so the opaque fill there must stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CursorOnHover::install(*this, Qt::ArrowCursor);
}

void LibraryListHeader::setSortKey(LibrarySortKey sortKey)
{
    if (assignIfChanged(m_sortKey, sortKey))
        update();
}

void LibraryListHeader::setSortOrder(const LibraryItemSortOrder &sortOrder)
{
    if (assignIfChanged(m_sortOrder, sortOrder))
        update();
}

void LibraryListHeader::setContainerFill(const QColor &fill)
{
    if (assignIfChanged(m_containerFill, fill))
        update();
}

void LibraryListHeader::setDark(bool isDark)
{
    if (assignIfChanged(m_isDark, isDark))
        update();
}

// Clicking the current column flips it: title ascending becomes descending, and descending or an
// empty order becomes ascending. Clicking another column starts ascending, except Modified and
// Size. While the key is recent, a click on Modified counts as another column and so gives
// descending, the direction already shown.
std::optional<LibraryItemSortOrder>
LibraryListHeader::appliedSort(LibrarySortKey clicked, LibrarySortKey sortKey,
                               const LibraryItemSortOrder &order)
{
    Qt::SortOrder direction = Qt::AscendingOrder;
    if (clicked == sortKey) {
        if (!order.isEmpty() && order.first().order == Qt::AscendingOrder)
            direction = Qt::DescendingOrder;
    } else if (clicked == LibrarySortKey::modified || clicked == LibrarySortKey::size) {
        // Newest and largest first is what a user asking for these wants to see.
        direction = Qt::DescendingOrder;
    }
    return listHeaderColumnOrder(clicked, direction);
}

QList<LibraryListHeader::ColumnTitle> LibraryListHeader::columnTitles() const
{
    const LibraryListColumns columns = LibraryListColumns::forWidth(width(), headerHeight);
    // The recent order is newest first, and it shows on the Modified column.
    const bool descending =
        m_sortKey == LibrarySortKey::recent ||
        (!m_sortOrder.isEmpty() && m_sortOrder.first().order == Qt::DescendingOrder);
    // Each sortable title receives the same descending flag, but it matters only for the active
    // one, as no other draws a chevron.
    const auto sortable = [&](const QRect &column, LibrarySortKey key) {
        const QString text = LibrarySortKeys::title(key);
        const bool active = key == m_sortKey || (key == LibrarySortKey::modified &&
                                                 m_sortKey == LibrarySortKey::recent);
        return ColumnTitle{text, key, listHeaderLabelRect(column, text, true), active, descending};
    };
    const QString folder = QCoreApplication::translate("LibraryListHeader", "Folder");
    return {
        sortable(columns.title, LibrarySortKey::title),
        ColumnTitle{folder, std::nullopt, listHeaderLabelRect(columns.folder, folder, false)},
        sortable(columns.modified, LibrarySortKey::modified),
        sortable(columns.size, LibrarySortKey::size),
        sortable(columns.color, LibrarySortKey::color),
    };
}

// Only the order is changed here. The key stays as it was, so the highlight moves to another
// column only once setSortKey is called.
void LibraryListHeader::activateColumn(LibrarySortKey key)
{
    const std::optional<LibraryItemSortOrder> order = appliedSort(key, m_sortKey, m_sortOrder);
    if (!order)
        return;
    // Written as a binding would be: the header shows it at once, the owner hears of it.
    m_sortOrder = *order;
    update();
    Q_EMIT sortOrderChanged(*order);
}

void LibraryListHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Opaque, so the rows scrolling beneath the pinned header never show through.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // Painted second so that a translucent container fill blends with the window colour instead of
    // with the rows.
    painter.fillRect(rect(), m_containerFill);

    QColor rule = LibraryListTextStyles::primaryColor.resolved(m_isDark);
    rule = ColorMixing::withOpacity(rule, listHeaderRuleOpacity);
    // The rule takes the bottom unit of the fixed header height.
    painter.fillRect(QRectF(0, headerHeight - 1, width(), 1), rule);

    painter.setFont(listHeaderTitleFont());
    const QFontMetricsF metrics(painter.font());
    for (const ColumnTitle &title : columnTitles()) {
        // Sortable titles start from the secondary colour; Folder, which has no key, gets the
        // tertiary one, and the active title a softened primary.
        QColor ink = LibraryListTextStyles::secondary.resolved(m_isDark);
        if (!title.sortKey) {
            ink = LibraryListTextStyles::tertiary.resolved(m_isDark);
        } else if (title.isActive) {
            ink = LibraryListTextStyles::primary.resolved(m_isDark);
            ink = ColorMixing::withOpacity(ink, listHeaderActiveOpacity);
        }
        const QRectF label = title.labelRect;
        // The text's share is capped at the label's width, so in a narrow column the chevron's
        // position doesn't run on with the full text.
        const double textWidth = std::min(metrics.horizontalAdvance(title.text), label.width());
        painter.setPen(ink);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, title.text);
        if (!title.sortKey || !title.isActive)
            continue;
        const double chevronSide = CardSymbols::naturalSize(listHeaderChevronPoints).width();
        // The centre lies half a chevron beyond the gap: with text 40 wide and a chevron 8 wide it
        // is 40 + 3 + 4 = 47 from the label's left edge.
        const QPointF centre(label.left() + textWidth + listHeaderChevronSpacing + chevronSide / 2,
                             label.center().y());
        CardSymbols::draw(painter, title.isDescending ? u"chevron.down" : u"chevron.up", centre,
                          listHeaderChevronPoints, ink);
    }
}

// A press with another button, or one beside the titles, clears the remembered key and is left
// unaccepted, so Qt offers it to the parent widget.
void LibraryListHeader::mousePressEvent(QMouseEvent *event)
{
    m_pressedKey =
        event->button() == Qt::LeftButton ? sortKeyAt(event->position().toPoint()) : std::nullopt;
    event->setAccepted(m_pressedKey.has_value());
}

void LibraryListHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // The key is taken out before any check, so a release of any button ends the press and no
    // later release can reuse it.
    const std::optional<LibrarySortKey> pressed = std::exchange(m_pressedKey, std::nullopt);
    if (event->button() != Qt::LeftButton || !pressed)
        return;
    // Like a button: the press and the release both on the same title.
    if (sortKeyAt(event->position().toPoint()) == pressed)
        activateColumn(*pressed);
}

// Folder has no key and is skipped, so a click on it finds nothing, just like one in the gap
// between labels.
std::optional<LibrarySortKey> LibraryListHeader::sortKeyAt(const QPoint &position) const
{
    for (const ColumnTitle &title : columnTitles()) {
        if (title.sortKey && title.labelRect.contains(position))
            return title.sortKey;
    }
    return std::nullopt;
}
