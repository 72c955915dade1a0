/*
 * Gives the toolbar's buttons a common look: one ink per appearance, icons of one size and the
 * same flat button settings.
 */
#include "library/toolbar/LibraryToolbarSymbols.h"

#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>

namespace LibraryToolbarSymbols {

QColor ink(bool isDark)
{
    // Black or white at an alpha of 217 out of 255, about 85 percent opaque, so some of the
    // background shows through.
    return isDark ? QColor(255, 255, 255, 217) : QColor(0, 0, 0, 217);
}

QIcon icon(const QString &symbol, const QColor &color)
{
    return SymbolRegistry::icon(symbol, color, symbolSide);
}

void styleButton(QToolButton &button)
{
    button.setAutoRaise(true);
    button.setToolButtonStyle(Qt::ToolButtonIconOnly);
    button.setIconSize(QSize(symbolSide, symbolSide));
    button.setFixedHeight(controlHeight);
    button.setMinimumWidth(controlHeight);
    // Tab can still reach the button, but a click leaves the keyboard focus where it was.
    button.setFocusPolicy(Qt::TabFocus);
}

} // namespace LibraryToolbarSymbols
