/*
 * Measures how far the floating objects reach to the right, and how many blank lines would carry
 * the text down to the lowest of them.
 */
#include "objects/hosting/FloatingObjectHost.h"

#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "model/jots/JotLayout.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtGui/QFontMetricsF>
#include <cmath>

double FloatingObjectHost::floatingObjectsRightEdge() const
{
    // The frames the layout counts: an image without a view has one too.
    double edge = 0;
    // The search starts from 0, so a host without frames gives 0 and the result is never negative.
    for (FloatingKindSlotBase *slot : installedSlots())
        for (const Rect &frame : slot->layoutFrames())
            edge = std::max(edge, frame.maxX());
    return edge;
}

int FloatingObjectHost::blankLinesBelowFloatingObjects(const QFont &font) const
{
    const double bottom = lowestFloatingObjectBottom();
    if (!(bottom > 0))
        return 0;
    NoteDocumentLayout *layout = noteLayout(m_textView);
    if (!layout)
        return 0;
    // The layout must be finished before textBottom() is read, or the gap could be measured
    // against text that is only partly laid out.
    layout->finishLayout();
    return blankLinesForGap(bottom - layout->textBottom(), QFontMetricsF(font).lineSpacing());
}

int FloatingObjectHost::blankLinesForGap(double gap, double lineHeight)
{
    return JotLayout::blankLinesForGap(gap, lineHeight);
}
