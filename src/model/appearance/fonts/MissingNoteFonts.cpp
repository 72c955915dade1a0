/*
 * Words the message about a note's missing fonts, choosing between three sentences by how many are
 * missing and where they are used.
 */
#include "model/appearance/fonts/MissingNoteFonts.h"

#include <QtCore/QCoreApplication>

std::optional<QString> MissingNoteFonts::notice() const
{
    const qsizetype count = runFonts.size() + (noteFont ? 1 : 0);
    if (count == 0)
        return std::nullopt;
    // Several fonts are only counted, not named. Past this point exactly one is missing, so when
    // it is not the note's own font, runFonts holds one entry and constFirst has something to
    // return.
    if (count > 1) {
        return QCoreApplication::translate(
                   "MissingNoteFonts",
                   "%1 fonts in this note aren't installed on this computer. Showing similar "
                   "fonts.")
            .arg(count);
    }
    if (noteFont) {
        return QCoreApplication::translate(
                   "MissingNoteFonts",
                   "%1 isn't installed on this computer. Showing a similar font.")
            .arg(noteFont->label());
    }
    return QCoreApplication::translate("MissingNoteFonts",
                                       "%1 is used on part of the text but isn't installed on "
                                       "this computer. Showing a similar font.")
        .arg(runFonts.constFirst().label());
}
