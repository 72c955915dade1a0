#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingShape> floatingKindTraits<FloatingShape>()
{
    FloatingKindTraits<FloatingShape> traits{FloatingKind::shape};
    traits.name = QStringLiteral("Shape");
    traits.recordList = &NoteRecord::floatingShapes;
    // Text wraps by the view's own rule: around the rotated box, unless behind the text.
    traits.nudge = {true, 30, QStringLiteral("Move Shape")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingShape>;
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingShape>;
    // The shape's own colour would hide the chosen one.
    traits.colorChosen = [](FloatingShape &record) {
        record.colorHex.reset();
    };
    return traits;
}
