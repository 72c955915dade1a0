/*
 * Turns drags and clicks on a block view into frame changes, then into one stored change. During a
 * drag the view's frame is the working state: moveView and resizeView clamp it to the content band
 * and refresh the text wrap, leaving the records alone. endGesture reads that frame back, so it
 * must run after the last live step. Frames include a margin on each side, while records hold the
 * body inside it.
 */
#include "objects/code/CodeBlockHosting.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/TitleStripForObjects.h"
#include "objects/code/FloatingCodeBlockView.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"

void CodeBlockHosting::click(FloatingCodeBlockView &view, bool extendsSelection)
{
    if (extendsSelection)
        extendFloatingMultiSelection(m_host.textView(), view.blockID());
    else
        select(view.blockID());
}

void CodeBlockHosting::beginGesture(FloatingCodeBlockView &view)
{
    // This raises the view but leaves the record order as it was, so a later restackViews puts the
    // block back at its recorded depth. The title views are raised afterwards, or the block would
    // cover them.
    view.raise();
    MirvoTextView &textView = m_host.textView();
    titleStripForObjects(textView).raiseEmbeddedTitleViews();
    titleStripForObjects(textView).layoutEmbeddedTitle(visibleTop(textView));
}

void CodeBlockHosting::moveView(FloatingCodeBlockView &view, Point proposedOrigin)
{
    const Rect frame = view.frame();
    const Point origin = CodeBlockGeometry::clampedViewOrigin(
        proposedOrigin, frame.size, FloatingObjectsShared::contentBand(m_host.textView()));
    view.setFrame({origin, frame.size});
    view.update();
    // The hook is optional. It runs once the new frame is set, so the block already stands at its
    // new place.
    if (m_host.continueMultiDrag)
        m_host.continueMultiDrag(view.blockID());
    m_host.refreshWrapAndContentHeight();
}

void CodeBlockHosting::resizeView(FloatingCodeBlockView &view, Corner corner, bool aboutCentre,
                                  const Rect &proposedBody)
{
    using namespace CodeBlockGeometry;
    const Rect body = resizedBody(proposedBody, corner, aboutCentre, layoutWidth());
    // The frame is the body plus a margin on both sides, so the origin below steps back by one
    // margin. Clamping changes the origin and not the size: a block pushed past the band shifts
    // and does not shrink.
    const Size size{body.width() + 2 * margin, body.height() + 2 * margin};
    const Point origin = clampedViewOrigin({body.minX() - margin, body.minY() - margin}, size,
                                           FloatingObjectsShared::contentBand(m_host.textView()));
    view.setFrame({origin, size});
    view.update();
    m_host.refreshWrapAndContentHeight();
}

void CodeBlockHosting::endGesture(FloatingCodeBlockView &view, Gesture gesture)
{
    // The short circuit keeps a resize from ending a multi-drag. The answer, whether other objects
    // moved too, picks the undo name below.
    const bool movedOthers =
        gesture == Gesture::move && m_host.endMultiDrag && m_host.endMultiDrag(view.blockID());
    constexpr double m = CodeBlockGeometry::margin;
    const Rect frame = view.frame();
    const auto records = m_slot.changedRecords(view.blockID(), [&](FloatingCodeBlock &block) {
        block.x = frame.minX() + m;
        block.y = frame.minY() + m;
        // A move leaves the stored size alone, so the width the view happened to be laid out at is
        // not written back.
        if (gesture == Gesture::resize) {
            // A frame narrower than its two margins would give a negative width; 0 is stored
            // instead.
            block.width = std::max(frame.width() - 2 * m, 0.0);
            block.height = std::max(frame.height() - 2 * m, 0.0);
        }
    });
    if (!records)
        return;
    if (gesture == Gesture::resize)
        apply(*records, QStringLiteral("Resize Code Block"));
    else
        apply(*records,
              movedOthers ? QStringLiteral("Move Items") : QStringLiteral("Move Code Block"));
}
