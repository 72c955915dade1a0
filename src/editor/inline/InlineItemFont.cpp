/*
 * Turns a character format into the font and box measures used for drawing and hit-testing inline
 * items, so that the two agree.
 */
#include "editor/inline/InlineItemFont.h"

#include "editor/textview/MirvoTextView.h"
#include "platform/desktop/PointPaintDevice.h"
#include "editor/formatting/TextFormats.h"

#include <QtGui/QFontMetricsF>

InlineItemFont InlineItemFont::at(const MirvoTextView &view, const QTextFormat &format)
{
    const QTextCharFormat characters = format.toCharFormat();
    InlineItemFont result;
    result.points = TextFormats::pointSize(characters, view.baseFontSize());
    result.font = TextFormats::font(characters, view.baseFont(), view.baseFontSize());
    result.height = TextFormats::lineHeight(result.font);
    // Measured on the shared point device rather than for a screen.
    result.descent = QFontMetricsF(result.font, &PointPaintDevice::shared()).descent();
    return result;
}
