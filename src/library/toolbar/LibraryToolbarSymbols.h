#pragma once

class QColor;
class QIcon;
class QString;
class QToolButton;

// How the library toolbar's buttons look: icon-only buttons 28 points high with a 16-point
// symbol in the label ink of the appearance, or in a tint of their own.
namespace LibraryToolbarSymbols {

inline constexpr int controlHeight = 28;
inline constexpr int symbolSide = 16;

QColor ink(bool isDark);
QIcon icon(const QString &symbol, const QColor &color);
// A flat, icon-only tool button of the toolbar's height that takes no keyboard focus from
// the notes.
void styleButton(QToolButton &button);

} // namespace LibraryToolbarSymbols
