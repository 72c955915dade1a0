#include "editor/clipboard/ObjectCopyWriters.h"
#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingClicker> floatingKindTraits<FloatingClicker>()
{
    FloatingKindTraits<FloatingClicker> traits{FloatingKind::clicker};
    traits.name = QStringLiteral("Clicker");
    traits.recordList = &NoteRecord::floatingClickers;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Clicker")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingClicker &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingClicker &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    traits.copyLine = [](const FloatingClicker &record) {
        return ObjectPlainText::clickerLine(record);
    };
    return traits;
}
