#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <QtGui/QColor>

struct NoteRecord;
class QWidget;
class StackDrops;
class StackGlowPanel;
class StackWindowServices;

// What the drop, absorb and confirmation glows share: making a panel, its colour, putting
// it around its target directly above the target's window, its strength and taking it down.
namespace StackGlowPlacement {

enum class Outcome {
    placed,
    // The order may not be made now, nor soon.
    refused,
    // A sheet or a foreign child holds the order back; asking again later may succeed.
    deferred,
    // The window system refused the order.
    failed,
};

// `existing`, else a new hidden panel that goes with the drops at the latest and follows the
// stacks' Reduce Motion, in the colour of the note and the current theme.
StackGlowPanel &coloredPanel(StackGlowPanel *existing, StackDrops &drops,
                             const NoteRecord &colourNote);
// The note's accent colour; grey where it is not six hexadecimal digits.
QColor colorOf(const NoteRecord &note);
// Sizes the panel around the target frame, grown by the glow margin, with the column
// rectangles (desktop coordinates), gives it the level of the anchor note's window and orders
// it directly above that window, as the ordering gate allows among the windows.
Outcome placeAbove(StackGlowPanel &panel, const Rect &targetFrame, const QList<Rect> &columns,
                   const QUuid &anchorID, const QList<QWidget *> &windows,
                   StackWindowServices &services);
// A glow whose drop or join goes no further leaves the screen at once; none is fine.
void takeDown(StackGlowPanel *panel);
// The placed panel at the strength for armed or not: eased there when it showed before its
// placement, else presented.
void showStrength(StackGlowPanel &panel, bool wasVisible, bool armed, bool animated);

} // namespace StackGlowPlacement
