#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

class QFont;
class QTextDocument;

// The runs of a text block's document, measured against the editor's own font and text colour:
// whether any carries formatting of its own, and the clean-up of rich text just loaded, after
// which runs in the colour the text was written with follow the note's text colour.
namespace TextBlockRuns {

// Six hex digits, a "#" allowed; anything else 50 % grey. None without a hex.
std::optional<QColor> baseColor(const std::optional<QString> &hex);
// Runs in (nearly) the base colour lose their colour, and with no base colour every run does;
// runs in the editor's font family and size lose those. One edit of the document.
void followEditorDefaults(QTextDocument &document, const QFont &editorFont,
                          const std::optional<QColor> &base);
// Any run with a link, an object, bold, italic, a stretched face, another family or size, a
// colour of its own, a fill, an underline, a strike-out, a raised or lowered baseline or spacing,
// or a paragraph not aligned left.
bool hasOwnFormatting(const QTextDocument &document, const QFont &editorFont,
                      const QColor &textColor);

} // namespace TextBlockRuns
