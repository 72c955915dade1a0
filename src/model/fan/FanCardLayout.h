#pragma once

#include <QtCore/QtGlobal>

class QSizeF;
class QTransform;

// A card's pose in the fan's hand, from its signed distance to the selected card: it shrinks,
// leans away and moves sideways per step up to `maxLayoutSteps`, and from three places away it
// is invisible. The cards all use `card`'s tuning.
struct FanCardLayout
{
    qint64 distance = 0; // negative: before the selected card, drawn to its left
    double horizontalSpacing = 0; // points per step
    double degreesPerStep = 0;
    double scalePerStep = 0; // fraction of full size per step
    double maxLayoutSteps = 0;

    // The tuning of the fan's cards.
    static FanCardLayout card(qint64 distance);

    struct Pose
    {
        double scale = 1;
        double rotationDegrees = 0; // positive turns clockwise on screen
        double xOffset = 0; // points to the right
        double opacity = 1;

        bool operator==(const Pose &) const = default;
        // Scaled and rotated about the bottom centre of a card of this size, then moved
        // sideways.
        QTransform transform(const QSizeF &cardSize) const;
    };
    Pose pose() const;
};
