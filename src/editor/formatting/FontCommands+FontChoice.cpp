/*
 * Sets the font face of the whole note, of a range, or of loaded runs. Text in a font of its own
 * carries both the family names and a choice marker, while text in the note's font carries neither
 * and falls back to the base font. Changing the note's font therefore strips both from the runs
 * and the typing format. The paths that set a font apart share one step that swaps only the face.
 */
#include "editor/formatting/FontCommands.h"

#include "editor/formatting/NoteFonts.h"
#include "editor/formatting/NoteTextDefaults.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "model/note/FontRun.h"
#include "model/richtext/FontChoiceAttribute.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace {

// Both Qt family properties go, as well as the two attributes. Any of them left behind would still
// mark the text as having a face of its own.
void followNoteFont(QTextCharFormat &format)
{
    format.clearProperty(QTextFormat::FontFamilies);
    format.clearProperty(QTextFormat::FontFamily);
    TextFormats::remove(format, TextAttribute::FontFamily);
    TextFormats::remove(format, TextAttribute::FontChoice);
}

} // namespace

QTextCharFormat FontCommands::formatForChoice(const NoteFontChoice &choice,
                                              const QTextCharFormat &existing) const
{
    // Only the face changes: size, weight and slant stay as the run has them.
    const QFont runFont = TextFormats::font(existing, m_view.baseFont(), m_view.baseFontSize());
    // The face is built at the run's size, weight and slant, but only its family names are copied
    // into the format. A run without a size of its own therefore stays without one and keeps
    // following the base size.
    const QFont face = NoteFonts::fontForChoice(choice, runFont.pointSizeF(),
                                                QFont::Weight(runFont.weight()), runFont.italic());
    QTextCharFormat format = existing;
    format.setFontFamilies(face.families().isEmpty() ? QStringList{face.family()}
                                                     : face.families());
    TextFormats::remove(format, TextAttribute::FontFamily);
    return format;
}

void FontCommands::applyNoteFontChoice(const NoteFontChoice &choice)
{
    m_noteFontChoice = choice;
    m_view.setBaseFont(NoteFonts::fontForChoice(
        choice, m_view.baseFontSize(),
        m_view.noteTextDefaults().baseFontIsBold() ? QFont::Bold : QFont::Normal,
        m_view.noteTextDefaults().baseFontIsItalic()));
    // Every run takes the note's font, those set in a font of their own too.
    const auto ownFace = [](const QTextCharFormat &format) {
        return format.hasProperty(QTextFormat::FontFamilies) ||
               TextFormats::has(format, TextAttribute::FontChoice);
    };
    bool ownFaces = false;
    // This first check can only rule own faces out. The runs are walked when it cannot, and an
    // edit block is opened only if one of them really has its own face.
    if (TextFormats::mayHoldCharFormat(*m_view.document(), ownFace)) {
        TextFormats::forEachRun(*m_view.document(), TextRange{0, m_view.textLength()},
                                [&](const TextRange &, const QTextCharFormat &format) {
                                    ownFaces = ownFaces || ownFace(format);
                                });
    }
    if (ownFaces) {
        const MirvoTextView::ProgrammaticChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        m_view.restyleRuns(cursor, TextRange{0, m_view.textLength()}, followNoteFont);
        cursor.endEditBlock();
    }
    // The typing format is not part of the document, so it has to be stripped separately, or the
    // next typed characters would still come out in the old face.
    QTextCharFormat typing = m_view.typingAttributes().format();
    followNoteFont(typing);
    m_view.typingAttributes().setSanitized(typing);
}

void FontCommands::applyFontChoice(const TextRange &range, const QString &actionName,
                                   const NoteFontChoice &choice)
{
    const QString marker = FontChoiceAttribute::value(choice);
    m_view.performFormattingEdit(range, actionName,
                                 [this, &choice, &marker](QTextCharFormat &format) {
                                     // The new format is built from the old one and may still
                                     // carry an earlier choice, which the marker set next
                                     // replaces.
                                     format = formatForChoice(choice, format);
                                     TextFormats::set(format, TextAttribute::FontChoice, marker);
                                 });
}

void FontCommands::applyFontRuns(const QList<FontRun> &runs)
{
    // The runs are checked against the text once, before the first edit. That holds for the whole
    // loop because restyling changes formats and not characters.
    const QString body = m_view.string();
    QList<const FontRun *> fitting;
    for (const FontRun &run : runs) {
        if (run.appliesTo(body))
            fitting.append(&run);
    }
    if (fitting.isEmpty())
        return;
    const MirvoTextView::ProgrammaticChange change(m_view);
    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    // Runs are applied in list order, so where two overlap the later one decides the face.
    for (const FontRun *run : fitting) {
        const QString marker = FontChoiceAttribute::value(run->choice);
        m_view.restyleRuns(cursor, TextRange{run->location, run->length},
                           [this, run, &marker](QTextCharFormat &format) {
                               format = formatForChoice(run->choice, format);
                               TextFormats::set(format, TextAttribute::FontChoice, marker);
                           });
    }
    cursor.endEditBlock();
}
