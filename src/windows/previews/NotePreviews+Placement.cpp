/*
 * Gives object minis their place in the card's text by handing them, with the tops of the text's
 * paragraphs, to ObjectPreviewPlacement. The tops come from the note's open text view if that can
 * supply them, and otherwise from an estimate that lays the text out around the reconstructed
 * objects. If neither gives tops, the minis come back as they were.
 */
#include "windows/previews/NotePreviews.h"

#include "editor/textview/reach/TextViewDocument.h"
#include "editor/title/EmbeddedTitleMetrics.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/LivePreviewBreaks.h"
#include "model/previews/NotePreviewPair.h"
#include "model/previews/ObjectPreviewPlacement.h"
#include "model/previews/PreviewText.h"
#include "model/previews/StructuredCardPlacement.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/previews/FanCardParagraphTops.h"

QList<StructuredCardPreview>
NotePreviews::placeObjectPreviews(QList<StructuredCardPreview> previews, const NoteRecord &record,
                                  const std::optional<QString> &bodyText)
{
    if (previews.isEmpty() || (record.isLocked && !m_windows.isNoteUnlocked(record.id)))
        return previews;
    // Without a given body this asks previewBody, which may rebuild the body and write it to the
    // store.
    const QString text = bodyText ? *bodyText : previewBody(record).body;
    if (text.isEmpty())
        return previews;

    const double width = StructuredCardPlacement::columnWidth(record.frame.width());
    const bool titleVisible = m_store.preferences().notesWithVisibleTitles.contains(record.id);
    // The same top goes to the object rectangles and to the paragraph layout below. Both must
    // start from one origin, or the text would be laid out around objects at the wrong height.
    const double top =
        ObjectPreviewPlacement::textTopOffset(titleVisible, EmbeddedTitleMetrics::stripHeight());

    std::optional<QList<double>> tops;
    // An open view can still yield no tops, and then the estimate below runs just as for a closed
    // note.
    if (const MirvoTextView *view = m_windows.shownTextView(record.id))
        tops = PreviewText::previewParagraphOffsets(&noteDocument(*view), text, false);
    if (!tops) {
        const QList<Rect> bands = ObjectPreviewPlacement::exclusionRects(
            FanObjectPlacement::reconstructedBodies(record, width,
                                                    Point(StructuredCardPlacement::textInset, top)),
            width);
        tops = FanCardText::paragraphTops(PreviewText::previewBodyAttributedText(record, text),
                                          bands, width, top);
    }
    if (!tops)
        return previews;
    return ObjectPreviewPlacement::withInsertionIndexes(std::move(previews), *tops);
}

LivePreviewBreaks::Layout NotePreviews::livePreviewLayout(QList<StructuredCardPreview> previews,
                                                          QString body,
                                                          std::optional<AttributedText> attributed,
                                                          const NoteRecord &record)
{
    // A note without a shown view is passed on as a null document, so there is no live layout to
    // take the breaks from.
    const MirvoTextView *view = m_windows.shownTextView(record.id);
    return LivePreviewBreaks::livePreviewLayout(std::move(previews), std::move(body),
                                                std::move(attributed),
                                                view ? &noteDocument(*view) : nullptr);
}
