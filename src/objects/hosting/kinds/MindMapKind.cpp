#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingMindMap> floatingKindTraits<FloatingMindMap>()
{
    FloatingKindTraits<FloatingMindMap> traits{FloatingKind::mindMap};
    traits.name = QStringLiteral("Mind Map");
    traits.recordList = &NoteRecord::floatingMindMaps;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Mind Map")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingMindMap &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingMindMap &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    traits.copyLine = [](const FloatingMindMap &record) {
        return record.searchTexts();
    };
    return traits;
}
