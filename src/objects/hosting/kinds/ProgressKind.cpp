#include "model/note/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

template<> FloatingKindTraits<FloatingProgress> floatingKindTraits<FloatingProgress>()
{
    FloatingKindTraits<FloatingProgress> traits{FloatingKind::progress};
    traits.name = QStringLiteral("Progress");
    traits.recordList = &NoteRecord::floatingProgress;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Progress")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingProgress &record) {
        return FloatingAccessibility::label(&record);
    };
    return traits;
}
