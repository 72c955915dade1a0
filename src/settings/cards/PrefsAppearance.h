#pragma once

class QWidget;

// Whether a preferences widget draws dark: the window it sits in says so, once for every card
// and control in it (the window follows the program's own dark mode).
namespace PrefsAppearance {

bool isDark(const QWidget &widget);
void setDark(QWidget &window, bool dark);

} // namespace PrefsAppearance
