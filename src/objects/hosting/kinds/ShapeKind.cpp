#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingShape> floatingKindTraits<FloatingShape>()
{
    FloatingKindTraits<FloatingShape> traits{FloatingKind::shape};
    traits.name = QStringLiteral("Shape");
    traits.recordList = &NoteRecord::floatingShapes;
    // Text wraps by the view's own rule: around the rotated box, unless behind the text.
    traits.nudge = {true, 30, QStringLiteral("Move Shape")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingShape &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingShape &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    // The shape's own colour would hide the chosen one.
    traits.colorChosen = [](FloatingShape &record) {
        record.colorHex.reset();
    };
    return traits;
}
