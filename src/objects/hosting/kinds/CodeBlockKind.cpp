#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingCodeBlock> floatingKindTraits<FloatingCodeBlock>()
{
    FloatingKindTraits<FloatingCodeBlock> traits{FloatingKind::codeBlock};
    traits.name = QStringLiteral("Code Block");
    traits.recordList = &NoteRecord::floatingCodeBlocks;
    traits.wrapShrink = 30;
    traits.nudge = {true, 30, QStringLiteral("Move Code Block")};
    traits.label = &CommonKindTraits::spokenLabel<FloatingCodeBlock>;
    traits.deletionStatus = CommonKindTraits::footnoteAndReminders<FloatingCodeBlock>(
        ReminderAnchor::Kind::floatingCodeBlock);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingCodeBlock>;
    traits.copyLine = [](const FloatingCodeBlock &record) {
        return record.code;
    };
    return traits;
}
