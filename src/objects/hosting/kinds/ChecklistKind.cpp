/*
 * Describes the checklist kind to the generic hosting code. The traits are filled in one by one
 * instead of through insetBodyKind, so nudge is not set here and keeps its default.
 */
#include "editor/clipboard/ObjectCopyWriters.h"
#include "editor/clipboard/ObjectFootnoteClipboard.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "model/note/SearchText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingHostContext.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingChecklist> floatingKindTraits<FloatingChecklist>()
{
    FloatingKindTraits<FloatingChecklist> traits{FloatingKind::checklist};
    traits.name = QStringLiteral("Checklist");
    traits.recordList = &NoteRecord::floatingChecklists;
    // Zero is still a value: text wraps around the frame unshrunk.
    traits.wrapShrink = 0.0;
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingChecklist>;
    traits.deletionStatus = [](const FloatingChecklist &record) {
        FloatingObjectDeletionAttachmentStatus status;
        // One footnote anywhere is enough: a checklist without its own, but with one on its third
        // item, still gives true. With no items only the record's own footnote counts.
        status.hasFootnote =
            record.footnoteID.has_value() ||
            std::any_of(record.items.begin(), record.items.end(),
                        [](const auto &item) { return item.footnoteID.has_value(); });
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingChecklist, record.id, {}};
        return status;
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingChecklist &record,
                               const FloatingHostContext &host) {
        ObjectCopyWriters::write(data, record);
        // Adds the items' footnotes to the same clipboard data. They come from the host, which is
        // why writeOwnCopy, which ignores the host, does not suffice here.
        ObjectFootnoteClipboard::writeItemFootnotes(data, host.footnotes(), record);
    };
    traits.copyLine = [](const FloatingChecklist &record) {
        return floatingChecklistSearchText(record);
    };
    return traits;
}
