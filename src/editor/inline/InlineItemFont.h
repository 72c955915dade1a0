#pragma once

#include <QtGui/QFont>

class MirvoTextView;
class QTextFormat;

// The font in effect at an inline item's character (the view's base font for what the
// format does not say) and the box it gives the item: as tall as its ascender and descender
// rounded up, reaching down to the descender line.
struct InlineItemFont
{
    QFont font;
    double points = 0;
    double height = 0;
    double descent = 0;

    static InlineItemFont at(const MirvoTextView &view, const QTextFormat &format);
};
