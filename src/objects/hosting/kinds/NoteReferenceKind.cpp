/*
 * Describes embedded notes to the object host, from the shared inset-body traits with deletion and
 * clipboard hooks of their own.
 */
#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingHostContext.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingNoteReference> floatingKindTraits<FloatingNoteReference>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingNoteReference>(
        FloatingKind::noteReference, QStringLiteral("Note Embed"),
        &NoteRecord::floatingNoteReferences, 8);
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingNoteReference>(
        ReminderAnchor::Kind::floatingNoteReference);
    // The title is not taken from the record: the host looks it up by the target's id when the
    // copy is made, which is why this hook uses the host context.
    traits.writeClipboard = [](QMimeData &data, const FloatingNoteReference &record,
                               const FloatingHostContext &host) {
        ObjectCopyWriters::write(data, record, host.noteReferenceTitle(record.targetNoteID));
    };
    return traits;
}
