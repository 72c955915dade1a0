/*
 * Answers two yes-or-no questions about a note's document and its text view; neither changes what
 * it looks at.
 */
#include "windows/export/pdf/ExportNoteChecks.h"

#include "editor/formatting/TextFormats.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/values/text/TextRange.h"

#include <QtGui/QTextDocument>

namespace ExportNoteChecks {

bool holdsRedaction(const QTextDocument &document)
{
    if (document.isEmpty() || !TextFormats::mayHoldCharFormat(document, TextFormats::isRedacted))
        return false;
    bool redacted = false;
    // The count includes the document's closing paragraph separator, so one less covers just the
    // text.
    TextFormats::forEachRun(document, TextRange{0, document.characterCount() - 1},
                            [&redacted](const TextRange &range, const QTextCharFormat &format) {
                                // A run of length zero does not count, and one redacted run
                                // settles the answer for the rest.
                                redacted = redacted ||
                                           (range.length > 0 && TextFormats::isRedacted(format));
                            });
    return redacted;
}

bool showsTitleChrome(const MirvoTextView &view)
{
    // Any one of the three parts is enough.
    return NoteTitleStrip::of(view).embeddedTitleField() ||
           NoteTitleStrip::of(view).embeddedTitleAccessoryHost() ||
           NoteTitleStrip::of(view).embeddedTitleCloseButton();
}

} // namespace ExportNoteChecks
