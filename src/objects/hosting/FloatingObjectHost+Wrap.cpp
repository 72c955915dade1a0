#include "objects/hosting/FloatingObjectHost.h"

#include "editor/FloatingWrapBands.h"
#include "editor/MirvoTextView.h"
#include "objects/hosting/FloatingObjectView.h"

void FloatingObjectHost::refreshWrapBands()
{
    const Size inset = Size::from(m_textView.textContainerInset());
    const double layoutWidth = m_textView.floatingLayoutWidth();
    QList<Rect> bands;
    for (const auto &slot : m_slots) {
        const std::optional<double> shrink = slot->wrapShrink();
        for (const FloatingObjectView *view : slot->liveViews()) {
            const std::optional<Rect> wrapRect =
                shrink ? std::optional(view->frame().insetBy(*shrink, *shrink))
                       : view->ownWrapRect();
            if (wrapRect)
                bands.append(FloatingWrapBands::band(*wrapRect, inset, layoutWidth));
        }
    }
    m_textView.setExclusionBands(bands);
}
