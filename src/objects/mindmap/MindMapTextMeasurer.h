#pragma once

#include <QtCore/QSizeF>

class QString;

// Measures an idea's text as it is drawn: wrapped by words within a width, unlimited in
// height. Behind an interface so the layout rules can be checked without font metrics.
class MindMapTextMeasurer
{
public:
    virtual ~MindMapTextMeasurer() = default;
    virtual QSizeF measure(const QString &text, bool root, double wrapWidth) const = 0;

    // The one that measures with the map's idea fonts.
    static const MindMapTextMeasurer &standard();
};
