#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingMindMap> floatingKindTraits<FloatingMindMap>()
{
    FloatingKindTraits<FloatingMindMap> traits{FloatingKind::mindMap};
    traits.name = QStringLiteral("Mind Map");
    traits.recordList = &NoteRecord::floatingMindMaps;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Mind Map")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingMindMap>;
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingMindMap>;
    traits.copyLine = [](const FloatingMindMap &record) {
        return record.searchTexts();
    };
    return traits;
}
