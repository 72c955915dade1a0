/*
 * Decides how a category or folder row looks and when it counts as hovered. The colours and
 * backgrounds are worked out from the host's section, drop targets and SidebarState on each call,
 * with nothing cached here. handleRowHover is the one function that writes shared state;
 * sidebarRowBackground later reads the hoveredSection it leaves behind.
 */
#include "library/sidebar/SidebarRowLook.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/painting/ColorMixing.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QWidget>

namespace SidebarRowLook {

namespace {

constexpr double sidebarRowLookCornerRadius = 6;
constexpr double sidebarRowLookInsetX = 8;
constexpr double sidebarRowLookInsetY = 1;

} // namespace

QFont rowFont(bool selected)
{
    return Fonts::system(16, selected ? QFont::Bold : QFont::Normal);
}

QFont iconFont()
{
    return Fonts::system(18, QFont::Medium);
}

QFont categoryIconFont()
{
    return Fonts::system(20, QFont::Medium);
}

QFont badgeFont()
{
    return Fonts::system(13);
}

QColor primaryColor(bool isDark)
{
    return isDark ? QColor(Qt::white) : QColor(Qt::black);
}

QColor titleColor(bool selected, bool isDark)
{
    return selected ? SidebarColors::librarySelectedRowForeground()
                    : ColorMixing::withOpacity(primaryColor(isDark), 0.9);
}

bool isSelected(const SidebarHost &host, const LibrarySection &section)
{
    return host.section() == section;
}

// Takes a non-const host because sidebarState() is not const; nothing is changed.
bool isDropTarget(SidebarHost &host, const LibrarySection &section)
{
    return host.sidebarState().dropTarget == section || host.cardDrag().hoveredFolder() == section;
}

Badge sidebarRowBadge(SidebarHost &host, qsizetype count, const LibrarySection &section)
{
    // The secondary label colour is the primary one at half strength.
    const QColor color =
        isSelected(host, section)
            ? ColorMixing::withOpacity(SidebarColors::librarySelectedRowForeground(), 0.7)
            : ColorMixing::withOpacity(primaryColor(host.isDark()), 0.5 * 0.8);
    return {QCoreApplication::translate("SidebarRowLook", "%1").arg(count), color};
}

// The order of the tests is the priority: a selected row under a drag shows the drop tint, and a
// selected row never shows the hover fill. Only the drop target carries a border.
std::optional<Background> sidebarRowBackground(SidebarHost &host, const LibrarySection &section)
{
    const NoteStore &store = host.store();
    if (isDropTarget(host, section)) {
        // The plain tint, not fitted to the appearance.
        const QColor tint = SidebarColors::sectionTint(section, store);
        return Background{Background::Kind::dropTarget, ColorMixing::withOpacity(tint, 0.22),
                          ColorMixing::withOpacity(tint, 0.55)};
    }
    if (isSelected(host, section))
        return Background{Background::Kind::selected,
                          SidebarColors::selectionFill(section, store, host.isDark()),
                          std::nullopt};
    if (host.sidebarState().hoveredSection == section)
        return Background{Background::Kind::hovered,
                          ColorMixing::withOpacity(primaryColor(host.isDark()), 0.06),
                          std::nullopt};
    return std::nullopt;
}

void paintSidebarRowBackground(QPainter &painter, const QRectF &rowRect,
                               const Background &background)
{
    // A 200 by 36 row gives a box of 184 by 34.
    const QRectF box = rowRect.adjusted(sidebarRowLookInsetX, sidebarRowLookInsetY,
                                        -sidebarRowLookInsetX, -sidebarRowLookInsetY);
    // Pen, brush and render hint are restored at the end, so the caller can go on painting with
    // its own.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background.fill);
    painter.drawRoundedRect(box, sidebarRowLookCornerRadius, sidebarRowLookCornerRadius);
    if (background.border) {
        // An inner border: the stroke stays inside the shape.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(*background.border, 1));
        // The half-point inset goes with a radius of 5.5, so the outer edge of the stroke follows
        // the fill's corner of 6.
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5),
                                sidebarRowLookCornerRadius - 0.5, sidebarRowLookCornerRadius - 0.5);
    }
    painter.restore();
}

// With the pointer still at (300, 400) after a scroll, a report from the hovered row A clears the
// hover and returns true, while one from row B returns false and changes nothing. The next real
// movement over B gives it the hover. The host is not told here; the result lets the caller decide
// whether to render.
bool handleRowHover(SidebarHost &host, const LibrarySection &section, Point globalPointer)
{
    SidebarState &state = host.sidebarState();
    if (globalPointer == state.lastHoverPointer) {
        if (state.hoveredSection != section)
            return false;
        state.hoveredSection.reset();
        return true;
    }
    // Stored even when the hovered row stays the same, or a later report without movement would be
    // taken for a real one.
    state.lastHoverPointer = globalPointer;
    if (state.hoveredSection == section)
        return false;
    state.hoveredSection = section;
    return true;
}

// The frame is not clipped to the list, so a row scrolled out of view reports a position beyond
// the list's edges.
Rect sidebarRowFrame(const QWidget &row)
{
    const QWidget *window = row.window();
    const QPoint origin = row.mapTo(window, QPoint(0, 0));
    return Rect(origin.x(), origin.y(), row.width(), row.height());
}

} // namespace SidebarRowLook
