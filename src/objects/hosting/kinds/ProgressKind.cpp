#include "editor/clipboard/ObjectCopyWriters.h"
#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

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
    traits.writeClipboard = [](QMimeData &data, const FloatingProgress &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    traits.copyLine = [](const FloatingProgress &record) {
        return ObjectPlainText::progressLine(record);
    };
    return traits;
}
