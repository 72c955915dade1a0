#pragma once

#include <QtGui/QFont>

// The system font at a size and weight, as every text of the Note Info face is set.
inline QFont noteInfoFont(double pointSize, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}
