#include "editor/inline/KeywordPills.h"

#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/TextGeometry.h"
#include "model/inline/InlineKeywordRange.h"

#include <QtCore/QPointer>
#include <QtCore/QRectF>

bool KeywordPills::clickKeywordPill(const InlineKeywordRange &pill)
{
    const std::optional<HostedNote> note = HostedNote::of(&m_view);
    if (!note || !note->services.offersKeywordPopover())
        return false;
    NoteWindowServices &services = note->services;
    // The popover closes by itself on a press outside it, before the press reaches the pill:
    // the click that closed it must not open it again.
    if (services.isKeywordPopoverShowing(pill.id) ||
        services.wasKeywordPopoverJustClosed(pill.id)) {
        services.closeKeywordPopover();
        return true;
    }
    const std::optional<QString> term = keywordTerm(pill.id);
    const QList<QRectF> lines = m_view.textGeometry().trimmedLineRects(pill.range);
    if (!term || lines.isEmpty())
        return false;
    const QRectF firstLine = lines.first().translated(m_view.viewport()->pos());
    const QPointer<MirvoTextView> self(&m_view);
    services.showKeywordPopover(pill.id, *term, note->id, &m_view, firstLine, [self, id = pill.id] {
        if (self)
            self->keywordPills().removeKeyword(id);
    });
    return true;
}
