#include "model/note/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QCoreApplication>

template<> FloatingKindTraits<FloatingTextBox> floatingKindTraits<FloatingTextBox>()
{
    FloatingKindTraits<FloatingTextBox> traits{FloatingKind::textBox};
    traits.name = QStringLiteral("Text Box");
    traits.recordList = &NoteRecord::floatingTextBoxes;
    traits.wrapShrink = 3;
    traits.nudge = {true, 3, QStringLiteral("Move Text Box")};
    traits.label = [](const FloatingTextBox &) {
        return QCoreApplication::translate("FloatingObjects", "Text Box");
    };
    traits.deletionStatus = [](const FloatingTextBox &record) {
        FloatingObjectDeletionAttachmentStatus status;
        status.hasFootnote = record.footnoteID.has_value();
        status.reminderAnchor =
            ReminderAnchor{ReminderAnchor::Kind::floatingTextBox, record.id, {}};
        return status;
    };
    return traits;
}
