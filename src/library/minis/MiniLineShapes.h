#pragma once

#include "library/cardbody/CardStaticLine.h"

#include <QtCore/QString>
#include <QtGui/QFont>

// One line of mini text shaped once for the whole program: cards are built again far more often
// than their texts change, and shaping is most of what a line costs. The lines drawn last are
// kept, at most `countLimit`. Main thread only.
namespace MiniLineShapes {

inline constexpr qsizetype countLimit = 4096;

struct Shaped
{
    // What is drawn: the text, or its cut form with "…".
    QString shown;
    // The whole text's width, and the line's height.
    double naturalWidth = 0;
    double height = 0;
    CardStaticLine line;
};

// The text on one line in `font`, cut where `elide` says when it is wider than `available`.
Shaped shaped(const QString &text, const QFont &font, Qt::TextElideMode elide, double available);

} // namespace MiniLineShapes
