#pragma once

#include <QtCore/QStringList>
#include <QtCore/QSize>

class QWidget;

// The capsule of the preferences' colour choosers: a 14-point disc of the colour (one hex, or
// several in a ring that closes on itself) and a word beside it, on the chip fill and outline
// of the window's light or dark look.
namespace ColorChip {

QSize sizeFor(const QString &text, double minimumTextWidth = 0);
void paint(QWidget &chip, const QString &text, const QStringList &discHexes);

} // namespace ColorChip
