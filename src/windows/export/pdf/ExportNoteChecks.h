#pragma once

class MirvoTextView;
class QTextDocument;

// What the PDF and PNG writers test on the note again after the wait for the video posters.
namespace ExportNoteChecks {

// Any redacted run: such a note is drawn as pictures so no redacted text reaches the file.
bool holdsRedaction(const QTextDocument &document);

// The badges are drawn only for a note whose title chrome sits in its text view.
bool showsTitleChrome(const MirvoTextView &view);

} // namespace ExportNoteChecks
