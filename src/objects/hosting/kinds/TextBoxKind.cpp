#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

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
    // The copy to the clipboard is the hosting's: the bundle needs the box's view.
    traits.copyLine = [](const FloatingTextBox &record) {
        return record.text;
    };
    return traits;
}
