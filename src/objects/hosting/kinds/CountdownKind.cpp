#include "editor/clipboard/ObjectCopyWriters.h"
#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingCountdown> floatingKindTraits<FloatingCountdown>()
{
    FloatingKindTraits<FloatingCountdown> traits{FloatingKind::countdown};
    traits.name = QStringLiteral("Countdown");
    traits.recordList = &NoteRecord::floatingCountdowns;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Countdown")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingCountdown &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingCountdown &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    traits.copyLine = [](const FloatingCountdown &record) {
        return ObjectPlainText::countdown(record);
    };
    return traits;
}
