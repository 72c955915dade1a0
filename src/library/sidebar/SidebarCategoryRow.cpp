/*
 * Paints one category row and turns clicks, hover, drops and accessible actions into calls on the
 * host. The row itself keeps just its id, its count and whether a press began on it; section,
 * title and symbol are looked up in the catalogue by id, and selection and drag state are read
 * from the host while painting. A change to that shared state therefore shows once the row is
 * repainted. Selecting and hovering change the host first and then call stateDidChange, while
 * moves and drops go through SidebarCategories.
 */
#include "library/sidebar/SidebarCategoryRow.h"

#include "library/sidebar/SidebarCategories.h"
#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarRowLook.h"
#include "library/sidebar/SidebarState.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/accessibility/NamedActionsAccessible.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/input/DropAnswer.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QPainter>

namespace {

// Horizontal layout from the left: 18 + 22 + 9 puts the title at x = 49. The count ends 20 before
// the right edge.
constexpr double categoryRowLeading = 18;
constexpr double categoryRowIconBox = 22;
constexpr double categoryRowTitleGap = 9;
constexpr double categoryRowTrailing = 20;
constexpr double categoryRowDimmed = 0.45;
constexpr double categoryRowIndicatorHeight = 2.5;
constexpr double categoryRowIndicatorInset = 6;

NamedActionsAccessible::Description describeRow(SidebarCategoryRow &shown)
{
    // The actions can be invoked after the row is gone. The guarded pointer is null by then, and
    // they do nothing.
    const QPointer<SidebarCategoryRow> row(&shown);
    NamedActionsAccessible::Description description;
    description.label = shown.accessibleLabel();
    description.isSelected = shown.isSelected();
    description.primaryActionName = SidebarCategoryRow::tr("Select");
    description.primaryAction = [row] {
        if (row)
            row->selectSection();
    };
    // Offered on every movable row, also where the move would do nothing.
    if (shown.categoryID() != u"deleted") {
        for (const auto &[name, offset] : {std::pair(SidebarCategoryRow::tr("Move Up"), -1),
                                           std::pair(SidebarCategoryRow::tr("Move Down"), 1)}) {
            // Each closure copies its offset, because the list the loop runs over no longer exists
            // when the action is invoked.
            description.actions.append({QUuid(), name, [row, offset = offset] {
                                            if (row)
                                                row->moveBy(offset);
                                        }});
        }
    }
    return description;
}

} // namespace

SidebarCategoryRow::SidebarCategoryRow(SidebarHost &host, const QString &categoryID,
                                       QWidget *parent)
    : QWidget(parent), m_host(host), m_categoryID(categoryID)
{
    installAccessibility();
    setObjectName(QStringLiteral("library-category-") + categoryID);
    setFixedHeight(rowHeight);
    // Without tracking, Qt sends move events only while a button is held, and reportHover would
    // miss the pointer moving within the row.
    setMouseTracking(true);
    // section() can be called here because the initialiser list has already set the id. Rows that
    // do not accept drops get no drag events from Qt.
    setAcceptDrops(section().kind() == LibrarySection::Kind::stacks);
    if (const auto *category = SidebarCategories::categoryById(categoryID))
        setAccessibleName(category->title);
}

SidebarCategoryRow::~SidebarCategoryRow() = default;

void SidebarCategoryRow::installAccessibility()
{
    NamedActionsAccessible::installFor<SidebarCategoryRow>(describeRow);
}

LibrarySection SidebarCategoryRow::section() const
{
    // An id outside the catalogue yields a default-constructed section instead of a null
    // dereference.
    const auto *category = SidebarCategories::categoryById(m_categoryID);
    return category ? category->section : LibrarySection();
}

void SidebarCategoryRow::setCount(qsizetype count)
{
    // Repaints only when the number differs, so a render that passes the same count again costs no
    // painting.
    if (assignIfChanged(m_count, count))
        update();
}

bool SidebarCategoryRow::isSelected() const
{
    return SidebarRowLook::isSelected(m_host, section());
}

void SidebarCategoryRow::selectSection()
{
    // The section on show too: choosing it again ends a conflict-copy narrowing.
    m_host.setSection(section());
    m_host.stateDidChange();
}

void SidebarCategoryRow::moveBy(int offset)
{
    SidebarCategories::moveCategory(m_host, m_categoryID, offset);
}

QString SidebarCategoryRow::accessibleLabel() const
{
    // Uses the title set in the constructor: a Favorites row counting 4 reads "Favorites, 4".
    return tr("%1, %2").arg(accessibleName()).arg(m_count);
}

void SidebarCategoryRow::paintEvent(QPaintEvent *)
{
    const auto *category = SidebarCategories::categoryById(m_categoryID);
    if (!category)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SidebarState &state = m_host.sidebarState();
    // With no drag running the optional is empty and equals no id, so nothing is dimmed.
    const bool dragged = state.draggingCategory == m_categoryID;
    // The opacity holds for all that is drawn after it, the background included, until the
    // insertion line resets it.
    if (dragged)
        painter.setOpacity(categoryRowDimmed);

    const QRectF box = QRectF(rect());
    if (const auto background = SidebarRowLook::sidebarRowBackground(m_host, category->section))
        SidebarRowLook::paintSidebarRowBackground(painter, box, *background);

    const bool selected = isSelected();
    const bool dark = m_host.isDark();
    // On a selected row the symbol takes the fixed light foreground, since the fill behind it
    // already carries the section's tint. Other rows use the tint for the current appearance at
    // 85% opacity.
    QColor iconColor = SidebarColors::librarySelectedRowForeground();
    if (!selected) {
        iconColor = SidebarColors::schemeTint(category->section, m_host.store(), dark);
        iconColor.setAlphaF(0.85f);
    }
    // Centred vertically: with a row height of 36 the 22-high box starts at y = 7.
    const QRectF iconRect(categoryRowLeading, (box.height() - categoryRowIconBox) / 2,
                          categoryRowIconBox, categoryRowIconBox);
    SymbolRegistry::draw(painter, category->symbol, iconRect, iconColor);

    // The badge is measured before the title, because the title gets the width the badge leaves.
    const SidebarRowLook::Badge badge =
        SidebarRowLook::sidebarRowBadge(m_host, m_count, category->section);
    const QFont badgeFont = SidebarRowLook::badgeFont();
    const double badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(badge.text);
    const QRectF badgeRect(box.width() - categoryRowTrailing - badgeWidth, 0, badgeWidth,
                           box.height());
    painter.setFont(badgeFont);
    painter.setPen(badge.color);
    painter.drawText(badgeRect, Qt::AlignVCenter | Qt::AlignRight, badge.text);

    const QFont titleFont = SidebarRowLook::rowFont(selected);
    const double titleLeft = iconRect.right() + categoryRowTitleGap;
    // In a row 280 wide with a badge of 16, the badge starts at 244 and the title runs from 49 to
    // 236, a width of 187. The lower bound of 0 keeps a very narrow row from producing a negative
    // width.
    const QRectF titleRect(titleLeft, 0, std::max(0.0, badgeRect.left() - 8 - titleLeft),
                           box.height());
    painter.setFont(titleFont);
    painter.setPen(SidebarRowLook::titleColor(selected, dark));
    painter.drawText(
        titleRect, Qt::AlignVCenter | Qt::AlignLeft,
        QFontMetricsF(titleFont).elidedText(category->title, Qt::ElideRight, titleRect.width()));

    // The insertion line of a category drag lies at the top, above the dimming.
    if (state.draggingCategory && state.categoryDropBefore == m_categoryID) {
        painter.setOpacity(1);
        const QColor accent = SidebarColors::libraryAccentColor();
        // Inset by 6 on both sides, so 268 long in a row 280 wide. It lies on this row's top edge
        // because the dragged category would land before it.
        const QRectF line(categoryRowIndicatorInset, 0, box.width() - 2 * categoryRowIndicatorInset,
                          categoryRowIndicatorHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(line, categoryRowIndicatorHeight / 2,
                                categoryRowIndicatorHeight / 2);
    }
}

void SidebarCategoryRow::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag, so that left press no
    // longer ends in a click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void SidebarCategoryRow::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt delivers the release to the widget that took the press even when the pointer has left it,
    // so the position is checked again. The row's rectangle is widened by hitOutset, cut to whole
    // pixels, so a release just outside still counts.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton &&
        rect()
            .adjusted(-int(SidebarRowLook::hitOutset), -int(SidebarRowLook::hitOutset),
                      int(SidebarRowLook::hitOutset), int(SidebarRowLook::hitOutset))
            .contains(event->position().toPoint());
    // Cleared before selectSection calls into the host, so no press is left pending while the host
    // reacts.
    m_pressed = false;
    if (click)
        selectSection();
    event->accept();
}

void SidebarCategoryRow::mouseMoveEvent(QMouseEvent *event)
{
    reportHover();
    QWidget::mouseMoveEvent(event);
}

void SidebarCategoryRow::enterEvent(QEnterEvent *event)
{
    reportHover();
    QWidget::enterEvent(event);
}

void SidebarCategoryRow::reportHover()
{
    // Screen coordinates stay the same when the list scrolls under a resting pointer, while
    // row-local ones would change. The host is told only when handleRowHover reports a change.
    const QPoint pointer = QCursor::pos();
    if (SidebarRowLook::handleRowHover(m_host, section(),
                                       Point{double(pointer.x()), double(pointer.y())}))
        m_host.stateDidChange();
}

void SidebarCategoryRow::dragEnterEvent(QDragEnterEvent *event)
{
    // A drag from another program shows no highlight of its own here.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void SidebarCategoryRow::dropEvent(QDropEvent *event)
{
    // The whole text travels as one item. Entering accepts any text, so what it contains is first
    // examined here, and the result becomes the answer to the drag's source.
    const QStringList items{event->mimeData()->text()};
    answerDrop(*event, SidebarCategories::handleCategoryDrop(items, section(), m_host.store(),
                                                             m_host.services()));
}
