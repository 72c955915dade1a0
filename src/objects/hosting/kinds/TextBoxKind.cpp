#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingTextBox> floatingKindTraits<FloatingTextBox>()
{
    FloatingKindTraits<FloatingTextBox> traits{FloatingKind::textBox};
    traits.name = QStringLiteral("Text Box");
    traits.recordList = &NoteRecord::floatingTextBoxes;
    traits.wrapShrink = 3;
    traits.nudge = {true, 3, QStringLiteral("Move Text Box")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingTextBox>;
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingTextBox>(
        ReminderAnchor::Kind::floatingTextBox);
    // The copy to the clipboard is the hosting's: the bundle needs the box's view.
    traits.copyLine = [](const FloatingTextBox &record) {
        return record.text;
    };
    return traits;
}
