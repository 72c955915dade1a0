#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "model/richtext/TextFormatMapping.h"
#include "model/values/Rgb.h"

#include <algorithm>

void MirvoTextView::applySelectionOpacity(qint64 percent)
{
    const double alpha = double(std::clamp<qint64>(percent, 0, 100)) / 100;
    // Text without a colour of its own shows the view's; it keeps that colour, now its own.
    const Rgb viewColour =
        Rgb::fromQColor(m_textColor.isValid() ? m_textColor : palette().color(QPalette::Text));
    performFormattingEdit(selectedRange(), tr("Change Opacity"), [&](QTextCharFormat &format) {
        const TextAttributes attributes = TextFormatMapping::characterAttributes(format);
        Rgb foreground = attributes.get<Rgb>(TextAttribute::ForegroundColor).value_or(viewColour);
        foreground.alpha = alpha;
        TextFormats::set(format, TextAttribute::ForegroundColor, foreground);
        // Lines through and under the text fade with it.
        for (const TextAttribute line :
             {TextAttribute::UnderlineColor, TextAttribute::StrikethroughColor}) {
            if (std::optional<Rgb> colour = attributes.get<Rgb>(line)) {
                colour->alpha = alpha;
                TextFormats::set(format, line, *colour);
            }
        }
    });
}
