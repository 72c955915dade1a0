/*
 * Stores the note's text opacity and paper colour and repaints what depends on them. Opacity
 * reaches every live object view, while the paper colour reaches only the kinds that draw on it
 * and is then announced to the find bar.
 */
#include "editor/textview/MirvoTextView.h"

#include "model/values/AssignIfChanged.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <cmath>

void MirvoTextView::setNoteTextOpacity(double opacity)
{
    // Compared with the last stored value before it is replaced: 0.5 to 0.5005 is stored without a
    // repaint, 0.5 to 0.6 repaints.
    const bool visible = std::abs(opacity - m_noteTextOpacity) > 0.001;
    m_noteTextOpacity = opacity;
    if (!visible)
        return;
    viewport()->update();
    for (FloatingObjectView *view : floatingObjectHost().liveViews())
        floatingViewWidget(view)->update();
}

void MirvoTextView::setNotePaperColor(const std::optional<QColor> &color)
{
    // An unchanged colour stops here, with no repaint and no signal.
    if (!assignIfChanged(m_notePaperColor, color))
        return;
    viewport()->update();
    // The kinds that draw on the paper's colour.
    for (const FloatingKind kind :
         {FloatingKind::checklist, FloatingKind::linkPreview, FloatingKind::contactCard}) {
        if (const FloatingKindSlotBase *slot = floatingObjectHost().installedSlot(kind))
            for (FloatingObjectView *view : slot->liveViews())
                floatingViewWidget(view)->update();
    }
    Q_EMIT findBarThemeChanged();
}
