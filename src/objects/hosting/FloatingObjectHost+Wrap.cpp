/*
 * Turns the floating objects into the bands the text flows around, going through the host's
 * installed slots and handing the result to the text view's flow.
 */
#include "objects/hosting/FloatingObjectHost.h"

#include "editor/floating/FloatingWrapBands.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/TextFlow.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectView.h"

void FloatingObjectHost::refreshWrapBands()
{
    const Size inset = Size::from(m_textView.textContainerInset());
    const double layoutWidth = m_textView.floatingLayoutWidth();
    QList<Rect> bands;
    for (FloatingKindSlotBase *slot : installedSlots()) {
        // A kind with a shrink amount is banded from its layout frames alone; for the others each
        // view is asked, and one without a wrap rectangle adds no band.
        if (const std::optional<double> shrink = slot->wrapShrink()) {
            for (const Rect &frame : slot->layoutFrames())
                bands.append(
                    FloatingWrapBands::band(frame.insetBy(*shrink, *shrink), inset, layoutWidth));
            continue;
        }
        for (const FloatingObjectView *view : slot->liveViews())
            if (const std::optional<Rect> wrapRect = view->ownWrapRect())
                bands.append(FloatingWrapBands::band(*wrapRect, inset, layoutWidth));
    }
    // Rebuilt from nothing on each run and handed over even when empty.
    m_textView.textFlow().setExclusionBands(bands);
}

QList<Rect> FloatingKindSlotBase::layoutFrames() const
{
    QList<Rect> frames;
    for (const FloatingObjectView *view : liveViews())
        frames.append(view->frame());
    return frames;
}
