#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <optional>

class QTextDocument;

// The default text of new notes as the sample shows it: the body font and colour over the
// whole text, the rainbow palette one visible character after another (white space takes the
// colour of the next visible character), and the underline new notes start with, which in a
// list leaves each line's two-character marker plain.
namespace DefaultNoteStyledText {

struct Style
{
    QFont font;
    QColor textColor;
    bool underline = false;
    bool listMode = false;
    std::optional<QList<QColor>> rainbowColors;
};

// The ranges the underline covers: the whole text, or in a list each line from its third
// character to its end with its line break; lines of two characters or fewer get none.
QList<TextRange> underlineRanges(const QString &text, bool listMode);
// The palette index of each UTF-16 unit of the text.
QList<qsizetype> rainbowIndices(const QString &text, qsizetype paletteSize);

// Replaces the document's content with the styled text.
void fill(QTextDocument &document, const QString &text, const Style &style);
// Restyles what is there: the font, the colour (with the rainbow marks dropped) and the
// underline, each only when asked.
void restyle(QTextDocument &document, const Style &style, bool font, bool color, bool underline);

} // namespace DefaultNoteStyledText
