/*
 * Sets the opacity of the selected text and its coloured lines as one undoable formatting edit;
 * without a usable selection performFormattingEdit changes nothing.
 */
#include "editor/formatting/NoteTextColours.h"

#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/TextFormatMapping.h"
#include "model/values/Rgb.h"

#include <algorithm>

void NoteTextColours::applySelectionOpacity(qint64 percent)
{
    // Percentages outside the range are clamped: 40 gives 0.4 and 150 gives 1.0.
    const double alpha = double(std::clamp<qint64>(percent, 0, 100)) / 100;
    // Text without a colour of its own shows the view's; it keeps that colour, now its own.
    const QColor textColour = m_view.textColor();
    const Rgb viewColour =
        Rgb::fromQColor(textColour.isValid() ? textColour : m_view.palette().color(QPalette::Text));
    m_view.performFormattingEdit(
        m_view.selectedRange(), MirvoTextView::tr("Change Opacity"), [&](QTextCharFormat &format) {
            // Colours are read once from the untouched format, before the writes below change it.
            const TextAttributes attributes = TextFormatMapping::characterAttributes(format);
            Rgb foreground =
                attributes.get<Rgb>(TextAttribute::ForegroundColor).value_or(viewColour);
            // The alpha is replaced, not multiplied, so choosing 50 twice still gives 0.5.
            foreground.alpha = alpha;
            TextFormats::set(format, TextAttribute::ForegroundColor, foreground);
            // Lines through and under the text fade with it.
            for (const TextAttribute line :
                 {TextAttribute::UnderlineColor, TextAttribute::StrikethroughColor}) {
                // A line without its own colour is not given one here.
                if (std::optional<Rgb> colour = attributes.get<Rgb>(line)) {
                    colour->alpha = alpha;
                    TextFormats::set(format, line, *colour);
                }
            }
        });
}
