/*
 * Installs the note's own document layout and answers questions about its geometry.
 * installNoteLayout must run before noteLayout or textBottom is used, as noteLayout casts the
 * document's layout without a check.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/floating/FloatingWrapBands.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "platform/desktop/PointPaintDevice.h"

#include <QtGui/QTextDocument>
#include <QtGui/QTextFrame>

void MirvoTextView::installNoteLayout()
{
    QTextDocument *document = this->document();
    auto *layout = new NoteDocumentLayout(document);
    // Asked through a callback, so the layout gets the title band's current headroom each time it
    // calls.
    layout->firstLineHeadroom = [this] {
        return embeddedTitleBand().firstLineHeadroom();
    };
    layout->setPaintDevice(&PointPaintDevice::shared());
    // The text, its fonts, inset and title come before the view shows: it is laid out once.
    layout->deferLayout();
    // The document takes ownership of the layout, which is fully configured by this point.
    document->setDocumentLayout(layout);
    installInlineItems();
}

NoteDocumentLayout *MirvoTextView::noteLayout() const
{
    return static_cast<NoteDocumentLayout *>(document()->documentLayout());
}

double MirvoTextView::floatingLayoutWidth() const
{
    const QTextFrameFormat frame = document()->rootFrame()->frameFormat();
    // The text width without the root frame's margins: 600 with margins of 20 on both sides leaves
    // 560.
    const double containerWidth =
        document()->textWidth() - frame.leftMargin() - frame.rightMargin();
    return FloatingWrapBands::layoutWidth(containerWidth, width(), m_textContainerInset.width());
}

double MirvoTextView::textBottom() const
{
    return noteLayout()->textBottom();
}
