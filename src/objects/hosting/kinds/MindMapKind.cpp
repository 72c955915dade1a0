#include "model/note/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QCoreApplication>

template<> FloatingKindTraits<FloatingMindMap> floatingKindTraits<FloatingMindMap>()
{
    FloatingKindTraits<FloatingMindMap> traits{FloatingKind::mindMap};
    traits.name = QStringLiteral("Mind Map");
    traits.recordList = &NoteRecord::floatingMindMaps;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Mind Map")};
    traits.label = [](const FloatingMindMap &) {
        return QCoreApplication::translate("FloatingObjects", "Mind Map");
    };
    return traits;
}
