#pragma once

#include "model/library/LibrarySection.h"
#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <optional>

class QPainter;
class QRectF;
class QWidget;
class SidebarHost;

// What category rows and folder rows share: the count badge, the row background (drop target,
// selected, hovered), the hover rule that follows real pointer movement only, the fonts and
// colours of the title, and the row's frame in library-window coordinates.
namespace SidebarRowLook {

// Rows take their hit area 4 points beyond their frame on every side, and are 7 points padded
// above and below their label.
inline constexpr double hitOutset = 4;
inline constexpr double verticalPadding = 7;

QFont rowFont(bool selected);     // 16 points, bold when selected
QFont iconFont();                 // 18 points, medium: folder symbols
QFont categoryIconFont();         // 20 points, medium
QFont badgeFont();

// Black in the light appearance, white in the dark.
QColor primaryColor(bool isDark);
QColor titleColor(bool selected, bool isDark);

bool isSelected(const SidebarHost &host, const LibrarySection &section);
// The row's section is the target of a sidebar drop or of a card dragged inside the library.
bool isDropTarget(SidebarHost &host, const LibrarySection &section);

struct Badge
{
    QString text;
    QColor color;
    bool operator==(const Badge &) const = default;
};
Badge sidebarRowBadge(SidebarHost &host, qsizetype count, const LibrarySection &section);

struct Background
{
    enum class Kind { dropTarget, selected, hovered };
    Kind kind = Kind::hovered;
    QColor fill;
    std::optional<QColor> border;
    bool operator==(const Background &) const = default;
};
// The first that applies: drop target, selected, hovered; none otherwise.
std::optional<Background> sidebarRowBackground(SidebarHost &host,
                                               const LibrarySection &section);
// Draws it as a rounded rectangle inset 8 points left and right and 1 point top and bottom of
// `rowRect`.
void paintSidebarRowBackground(QPainter &painter, const QRectF &rowRect,
                               const Background &background);

// A hover report of the row of `section` with the pointer at `globalPointer` (screen
// coordinates). A pointer that has not moved since the last report means the content slid
// under it: the row loses the hover and no other row gains it. True when the state changed.
bool handleRowHover(SidebarHost &host, const LibrarySection &section, Point globalPointer);

// The row's frame in its window's coordinates, y down.
Rect sidebarRowFrame(const QWidget &row);

} // namespace SidebarRowLook
