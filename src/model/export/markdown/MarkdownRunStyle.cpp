/*
 * Reads a run's text attributes into the few style flags Markdown can express, with a missing
 * attribute counting as unstyled.
 */
#include "model/export/markdown/MarkdownInline.h"

#include "model/richtext/TextAttributes.h"

namespace {

constexpr qint64 boldWeight = 600;
constexpr double visibleAlpha = 0.01;

} // namespace

MarkdownRunStyle::MarkdownRunStyle(const TextAttributes &attributes, bool isHeadingLine)
{
    // A missing weight counts as 0; 600 is already bold, 599 is not.
    bold = !isHeadingLine && attributes.get<qint64>(TextAttribute::FontWeight).value_or(0) >=
                                 boldWeight;
    italic = attributes.get<bool>(TextAttribute::Italic).value_or(false);
    underline = attributes.get<qint64>(TextAttribute::UnderlineStyle).value_or(0) != 0;
    strikethrough = attributes.get<qint64>(TextAttribute::StrikethroughStyle).value_or(0) != 0;
    // An alpha of exactly 0.01 still counts as transparent.
    if (const auto background = attributes.get<Rgb>(TextAttribute::BackgroundColor))
        highlight = background->alpha > visibleAlpha;
    // An empty destination leaves the link unset, so the text is not wrapped as a link to nowhere.
    if (auto destination = attributes.get<QString>(TextAttribute::Link);
        destination && !destination->isEmpty())
        link = std::move(destination);
}

bool MarkdownRunStyle::isUnstyled() const
{
    return !bold && !italic && !underline && !strikethrough && !highlight && !link;
}
