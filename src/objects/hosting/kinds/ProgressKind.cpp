#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingProgress> floatingKindTraits<FloatingProgress>()
{
    FloatingKindTraits<FloatingProgress> traits{FloatingKind::progress};
    traits.name = QStringLiteral("Progress");
    traits.recordList = &NoteRecord::floatingProgress;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Progress")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingProgress>;
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingProgress>;
    traits.copyLine = [](const FloatingProgress &record) {
        return ObjectPlainText::progressLine(record);
    };
    return traits;
}
