#pragma once

#include <QtGui/QColor>

class QPainter;
class QRectF;
class QString;
enum class InsertButtonID;

// The drawing of one insert grid button, shared by the cell in the grid and its floating copy
// while dragged: the section card (tinted while active), the button's symbol and its name
// centred, and the hover highlight in the popover's tint.
namespace InsertCellFace {

inline constexpr double cornerRadius = 7;

struct Look
{
    bool dark = false;
    QColor tint;
    // The ink of an inactive button.
    QColor primary;
};

QString title(InsertButtonID button);
QString symbolName(InsertButtonID button);
void paint(QPainter &painter, const QRectF &bounds, InsertButtonID button, bool active,
           const Look &look);
void paintHoverHighlight(QPainter &painter, const QRectF &bounds, const Look &look);

} // namespace InsertCellFace
