/*
 * Turns the link the link menu was opened on into a link card below its line and removes the
 * link's text. The place is measured before anything changes, since it depends on where the text
 * still stands. Inserting the card and removing the text then run inside one undo group, so a
 * single undo takes both back.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "objects/references/links/LinkPreviewHosting.h"

#include <QtGui/QTextCursor>

namespace {

// A link made an embed lands this far below its line.
constexpr double linkEmbedGapBelowLine = 8;

} // namespace

void MirvoTextView::linkMenuMakeEmbed()
{
    if (!pendingLinkAction)
        return;
    const LinkMenuTarget link = *pendingLinkAction;
    // The length is compared with what remains after the location, which avoids adding two values
    // that could overflow. The 0 is the replacement's length: a pure removal.
    if (link.range.length > textLength() - link.range.location || !shouldChangeText(link.range, 0))
        return;
    // Just below the link's line, at the left edge of the text column.
    QTextCursor start(document());
    start.setPosition(int(link.range.location));
    QTextCursor end(document());
    end.setPosition(int(link.range.end()));
    // Uniting both ends covers a link that wraps, so the bottom is that of its lower line.
    const QRect glyphs = cursorRect(start).united(cursorRect(end)).translated(viewport()->pos());
    std::optional<Point> origin;
    // QRect's bottom is top + height - 1, hence the extra 1: top 100 and height 20 give 119 + 1 +
    // 8 = 128. With no height, insert picks a free spot itself.
    if (glyphs.height() > 0)
        origin = Point{textContainerInset().width(), glyphs.bottom() + 1 + linkEmbedGapBelowLine};

    NoteUndo &history = *mirvoUndoManager();
    history.beginGroup();
    setSelectedRange(link.range);
    if (LinkPreviewHosting *links = LinkPreviewHosting::of(floatingObjectHost()))
        links->insert(link.url, origin, QStringLiteral("Make Link Embed"));
    {
        // The block ends this change's scope before didChangeText runs.
        const CommandChange change(*this);
        QTextCursor cursor(document());
        cursor.setPosition(int(link.range.location));
        cursor.setPosition(int(link.range.end()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    didChangeText();
    history.setActionName(tr("Make Link Embed"));
    history.endGroup();
}
