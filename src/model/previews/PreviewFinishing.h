#pragma once

#include <QtCore/QtGlobal>

class AttributedText;
struct Rgb;

// What every attributed preview goes through before a card or cache sees it: trimmed, cut to
// the caller's limit, and its underlines and strikethroughs drawn in the line tint.
namespace PreviewFinishing {

AttributedText trimmedPreview(const AttributedText &text);
// The first `limit` characters and an unstyled "…" when the text has more.
AttributedText truncatedPreview(const AttributedText &text, qsizetype limit);
// Links keep the views' own link styling.
AttributedText tintedPreviewLines(const AttributedText &text, const Rgb &tint);
AttributedText finished(const AttributedText &text, qsizetype limit, const Rgb &tint);

} // namespace PreviewFinishing
