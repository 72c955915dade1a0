#pragma once

#include "widgets/bubbles/SpringCornerButton.h"

// The disc with an x that takes a bubble out of the Spring, on stack, note and fan bubbles.
class SpringRemoveButton final : public SpringCornerButton
{
protected:
    // Both diagonals of the disc inset by a third, 1.6 wide with round caps.
    void paintMark(QPainter &painter, const QRectF &disc) const override;
};
