#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingHostContext.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingNoteReference> floatingKindTraits<FloatingNoteReference>()
{
    FloatingKindTraits<FloatingNoteReference> traits{FloatingKind::noteReference};
    traits.name = QStringLiteral("Note Embed");
    traits.recordList = &NoteRecord::floatingNoteReferences;
    traits.wrapShrink = 8;
    traits.nudge = {true, 8, QStringLiteral("Move Note Embed")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingNoteReference>;
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingNoteReference>(
        ReminderAnchor::Kind::floatingNoteReference);
    traits.writeClipboard = [](QMimeData &data, const FloatingNoteReference &record,
                               const FloatingHostContext &host) {
        ObjectCopyWriters::write(data, record, host.noteReferenceTitle(record.targetNoteID));
    };
    return traits;
}
