/*
 * Builds the accessible label at each request by looking up the checklist's id among the view's
 * current checklists and handing the record to InlineChecklistHandler.
 */
#include "editor/inline/checklists/InlineChecklistAccessible.h"

#include "editor/inline/checklists/InlineChecklistHandler.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/InlineChecklist.h"

#include <algorithm>

InlineChecklistAccessible::InlineChecklistAccessible(MirvoTextView &view, const QUuid &id)
    : InlineItemAccessible(view, Key{AttachmentKind::Checklist, id})
{}

QString InlineChecklistAccessible::label() const
{
    // Held in a local because the pointer passed on points into it. A view that is gone gives an
    // empty list, and so the label for no checklist.
    const QList<InlineChecklist> checklists =
        view() ? view()->inlineChecklistHost().inlineChecklists() : QList<InlineChecklist>();
    const auto found = std::ranges::find(checklists, key().id, &InlineChecklist::id);
    return InlineChecklistHandler::accessibilityLabel(found != checklists.cend() ? &*found
                                                                                 : nullptr);
}
