#pragma once

#include <QtGui/QFont>

// The fonts a progress card draws and measures its texts in. The system font's digits are of
// one width, so amounts do not jitter as they count.
namespace ProgressCardFonts {

// 12 pt semibold.
const QFont &title();
const QFont &barLabel();
// 13 pt semibold, grown by the pulse.
QFont amount(double pulse = 1);
// 12 pt regular.
const QFont &goal();

} // namespace ProgressCardFonts
