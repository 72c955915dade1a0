/*
 * Sets typefaces at three levels: the whole note, a range the user picks, and runs stored with the
 * note. A run with a face of its own carries Qt's family properties plus a FontChoice marker,
 * while a run without them shows the base font. applyNoteFontChoice strips both so that the text
 * follows the note again; applyFontChoice and applyFontRuns write both through formatForChoice.
 * The user's choice goes through performFormattingEdit as a named undo step, the other two edit
 * inside a ProgrammaticChange scope.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/formatting/NoteFonts.h"
#include "editor/formatting/TextFormats.h"
#include "model/note/FontRun.h"
#include "model/richtext/FontChoiceAttribute.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

// Removes the face and its marker together; a marker left behind would still make the run count as
// having a font of its own. Size, weight and slant are not touched.
void followNoteFont(QTextCharFormat &format)
{
    format.clearProperty(QTextFormat::FontFamilies);
    format.clearProperty(QTextFormat::FontFamily);
    TextFormats::remove(format, TextAttribute::FontFamily);
    TextFormats::remove(format, TextAttribute::FontChoice);
}

} // namespace

QTextCharFormat MirvoTextView::formatForChoice(const NoteFontChoice &choice,
                                               const QTextCharFormat &existing) const
{
    // Only the face changes: size, weight and slant stay as the run has them.
    const QFont runFont = TextFormats::font(existing, baseFont(), m_baseFontSize);
    const QFont face = NoteFonts::fontForChoice(choice, runFont.pointSizeF(),
                                                QFont::Weight(runFont.weight()), runFont.italic());
    QTextCharFormat format = existing;
    // Only the family list is copied from the face, so a bold 18 point run stays bold at 18
    // points. The single family name stands in when the font has no list.
    format.setFontFamilies(face.families().isEmpty() ? QStringList{face.family()}
                                                     : face.families());
    TextFormats::remove(format, TextAttribute::FontFamily);
    return format;
}

void MirvoTextView::applyNoteFontChoice(const NoteFontChoice &choice)
{
    m_noteFontChoice = choice;
    // The base font changes before the runs are cleared, because cleared runs fall back to it.
    setBaseFont(NoteFonts::fontForChoice(choice, m_baseFontSize,
                                         m_baseFontIsBold ? QFont::Bold : QFont::Normal,
                                         m_baseFontIsItalic));
    // Every run takes the note's font, those set in a font of their own too.
    const auto ownFace = [](const QTextCharFormat &format) {
        return format.hasProperty(QTextFormat::FontFamilies) ||
               TextFormats::has(format, TextAttribute::FontChoice);
    };
    bool ownFaces = false;
    // The first test only says that such a format may exist; the walk confirms that a run of the
    // text uses one. Without a match the document is not edited at all.
    if (TextFormats::mayHoldCharFormat(*document(), ownFace)) {
        TextFormats::forEachRun(*document(), TextRange{0, textLength()},
                                [&](const TextRange &, const QTextCharFormat &format) {
                                    ownFaces = ownFaces || ownFace(format);
                                });
    }
    if (ownFaces) {
        const ProgrammaticChange change(*this);
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        restyleRuns(cursor, TextRange{0, textLength()}, followNoteFont);
        cursor.endEditBlock();
    }
    // The typing format is kept apart from the runs, so it is cleared too; otherwise the next
    // typed character would bring the old face back.
    QTextCharFormat typing = typingAttributes();
    followNoteFont(typing);
    setSanitizedTypingAttributes(typing);
}

void MirvoTextView::applyFontChoice(const TextRange &range, const QString &actionName,
                                    const NoteFontChoice &choice)
{
    const QString marker = FontChoiceAttribute::value(choice);
    performFormattingEdit(range, actionName, [this, &choice, &marker](QTextCharFormat &format) {
        format = formatForChoice(choice, format);
        TextFormats::set(format, TextAttribute::FontChoice, marker);
    });
}

void MirvoTextView::applyFontRuns(const QList<FontRun> &runs)
{
    const QString body = string();
    QList<const FontRun *> fitting;
    for (const FontRun &run : runs) {
        // Runs that do not fit the present text are left out, and when none fits no edit is
        // opened.
        if (run.appliesTo(body))
            fitting.append(&run);
    }
    if (fitting.isEmpty())
        return;
    const ProgrammaticChange change(*this);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const FontRun *run : fitting) {
        const QString marker = FontChoiceAttribute::value(run->choice);
        // Formats are read afresh for each entry, so where two entries overlap the later one sets
        // the face.
        restyleRuns(cursor, TextRange{run->location, run->length},
                    [this, run, &marker](QTextCharFormat &format) {
                        format = formatForChoice(run->choice, format);
                        TextFormats::set(format, TextAttribute::FontChoice, marker);
                    });
    }
    cursor.endEditBlock();
}
