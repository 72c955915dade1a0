#pragma once

#include "model/preferences/PreferenceEnums.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QtGlobal>
#include <optional>

// The insert grid of the context popover shows its buttons in pages of eight, two rows of four,
// on a strip that slides under a clip. Page geometry is in the page's own space (origin top
// left, y down), in points.
namespace InsertGridPages {

inline constexpr int buttonsPerPage = 8;
inline constexpr int columns = 4;
inline constexpr double pageWidth = 352;
inline constexpr double pageHeight = 64;
inline constexpr double horizontalInset = 3;
inline constexpr double gap = 6;
inline constexpr double cellHeight = 29;

// Pages for the effective insert order's buttons; an empty order still has one page.
int insertGridPageCount(qsizetype buttonCount);
// The page the grid shows for a stored index: the last page for one past it, the first for a
// negative one. The caller stores the result back, so page turns and drops start from the
// page on screen.
int clampedPage(int stored, int pageCount);
// One page on, or back, wrapping around.
int steppedPage(int page, int pageCount, bool forward);
// The buttons of a page: the order from 8 × page, at most 8.
QList<InsertButtonID> pageButtons(const QList<InsertButtonID> &order, int page);

// Rating and keyword keep their places in an order but have no cell and take no room.
bool hasCell(InsertButtonID button);

struct CellFrame
{
    InsertButtonID button;
    Rect frame;
};
struct PageLayout
{
    QList<CellFrame> cells;
    // The dashed fillers of a row's missing slots.
    QList<Rect> placeholders;
};
// Each row is a page's four buttons (or fewer) followed by a placeholder per missing slot; what
// a row shows shares its width equally.
PageLayout layoutPage(const QList<InsertButtonID> &buttons);

} // namespace InsertGridPages
