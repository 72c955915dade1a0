#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingTextBox> floatingKindTraits<FloatingTextBox>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingTextBox>(
        FloatingKind::textBox, QStringLiteral("Text Box"), &NoteRecord::floatingTextBoxes, 3);
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingTextBox>(
        ReminderAnchor::Kind::floatingTextBox);
    // The copy to the clipboard is the hosting's: the bundle needs the box's view.
    traits.copyLine = [](const FloatingTextBox &record) {
        return record.text;
    };
    return traits;
}
