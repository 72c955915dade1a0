#include "editor/clipboard/ObjectCopyWriters.h"
#include "editor/clipboard/TextBoxClipboardBundle.h"
#include "model/note/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingTextBox> floatingKindTraits<FloatingTextBox>()
{
    FloatingKindTraits<FloatingTextBox> traits{FloatingKind::textBox};
    traits.name = QStringLiteral("Text Box");
    traits.recordList = &NoteRecord::floatingTextBoxes;
    traits.wrapShrink = 3;
    traits.nudge = {true, 3, QStringLiteral("Move Text Box")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingTextBox &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.deletionStatus = [](const FloatingTextBox &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingTextBox, record.id, {}};
        return status;
    };
    // A box without a view carries nothing of what lies on it; text boxes have none yet.
    traits.writeClipboard = [](QMimeData &data, const FloatingTextBox &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record,
                                 TextBoxClipboardBundle::build(record, TextBoxBundleSources{}));
    };
    traits.copyLine = [](const FloatingTextBox &record) {
        return record.text;
    };
    return traits;
}
