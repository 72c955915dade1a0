/*
 * Makes a card out of the link held in pendingLinkAction, working on the text view through m_view.
 * It checks the range, measures the link's place, inserts the card and then deletes the link's
 * characters. The order matters: after the deletion the cursor rectangles would no longer describe
 * the link, and both changes must fall between beginGroup and endGroup to be undone together.
 */
#include "editor/links/TextLinks.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "objects/references/links/LinkPreviewHosting.h"

#include <QtGui/QTextCursor>

namespace {

// A link made an embed lands this far below its line.
constexpr double linkEmbedGapBelowLine = 8;

} // namespace

void TextLinks::linkMenuMakeEmbed()
{
    if (!pendingLinkAction)
        return;
    // A copy is taken, so the steps below keep their range and address even if the pending action
    // is reset on the way.
    const LinkMenuTarget link = *pendingLinkAction;
    // A stale range is refused here: in a text of 50, location 40 allows a length of up to 10. The
    // view may also refuse the removal, before any undo group is open.
    if (link.range.length > m_view.textLength() - link.range.location ||
        !m_view.shouldChangeText(link.range, 0))
        return;
    // Just below the link's line, at the left edge of the text column.
    QTextCursor start(m_view.document());
    start.setPosition(int(link.range.location));
    QTextCursor end(m_view.document());
    end.setPosition(int(link.range.end()));
    // Cursor rectangles are in viewport coordinates; adding the viewport's position turns them
    // into the text view's own.
    const QRect glyphs = m_view.cursorRect(start)
                             .united(m_view.cursorRect(end))
                             .translated(m_view.viewport()->pos());
    std::optional<Point> origin;
    if (glyphs.height() > 0)
        origin =
            Point{m_view.textContainerInset().width(), glyphs.bottom() + 1 + linkEmbedGapBelowLine};

    NoteUndo &history = *m_view.mirvoUndoManager();
    NoteUndoRegistration::beginGroup(history);
    m_view.setSelectedRange(link.range);
    if (LinkPreviewHosting *links = LinkPreviewHosting::of(m_view.floatingObjectHost()))
        links->insert(link.url, origin, QStringLiteral("Make Link Embed"));
    {
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.setPosition(int(link.range.location));
        cursor.setPosition(int(link.range.end()), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    m_view.didChangeText();
    // The name is set last inside the group, after the insertion and the removal have been
    // recorded.
    NoteUndoRegistration::setActionName(history, MirvoTextView::tr("Make Link Embed"));
    NoteUndoRegistration::endGroup(history);
}
