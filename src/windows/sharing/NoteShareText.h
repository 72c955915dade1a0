#pragma once

#include <QtCore/QStringList>
#include <optional>

class AttributedText;
struct NoteRecord;

// A note's text as it leaves the program for reading elsewhere: list markers in a portable
// form, redacted stretches blanked, inline items written out, then the texts of its floating
// text boxes, checklists, tables and mind maps. Pure functions.
namespace NoteShareText {

// The rendered body with object characters gone, the ends trimmed (a first list row keeps its
// indentation) and each list row rewritten: two spaces per level, then "[ ] ", "[x] ", "- "
// for a bullet, or the row's own number.
QString plainListText(const QString &body);
// The body of the note from its attributed text: every redacted unit a space.
QString body(const NoteRecord &note, const AttributedText &text);
// Text boxes top to bottom, then checklists, tables and mind maps; blank ones left out.
QStringList floatingObjectTexts(const NoteRecord &note);
// The pieces that hold something, a blank line between them.
QString joined(const QStringList &pieces);

} // namespace NoteShareText
