/*
 * Turns a web address that has just been typed into a link. From the given offset it walks back to
 * the nearest whitespace, runs the detector over that one word, and sets the link attribute on
 * each match that touches neither an existing link nor a redaction.
 */
#include "editor/links/TextLinks.h"

#include "editor/textview/MirvoTextView.h"

#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/formatting/TextFormats.h"
#include "model/richtext/WebLinkDetector.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

void TextLinks::linkTypedWebAddress(qsizetype end)
{
    if (!automaticLinkDetection || end <= 0 || end > m_view.textLength())
        return;
    const QString text = m_view.string();
    // With "go a.com" and end 8 the walk stops at 3, just after the space; whitespace right before
    // end leaves an empty word.
    qsizetype start = end;
    while (start > 0 && !TextCharacters::isWhitespaceOrNewline(text.at(start - 1).unicode()))
        --start;
    const QStringView word = QStringView(text).sliced(start, end - start);
    for (const WebLinkDetector::Match &match : WebLinkDetector::matches(word)) {
        // Matches count from the start of the word, so a match at 0 in a word starting at 3 lies
        // at 3 in the document.
        const TextRange range{start + match.range.location, match.range.length};
        // A link the user set, or one redacted, stays as it is.
        bool taken = false;
        TextFormats::forEachRun(*m_view.document(), range,
                                [&taken](const TextRange &, const QTextCharFormat &format) {
                                    taken = taken || format.isAnchor() ||
                                            TextFormats::has(format, TextAttribute::Blackout);
                                });
        if (taken)
            continue;
        // Part of the typing step that ended the address, so one undo takes both away.
        const MirvoTextView::ProgrammaticChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.setPosition(int(range.location));
        cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
        QTextCharFormat link;
        TextFormats::set(link, TextAttribute::Link, match.url.toString(QUrl::FullyEncoded));
        // Merging adds the link and leaves the other character formatting in place.
        cursor.mergeCharFormat(link);
    }
}
