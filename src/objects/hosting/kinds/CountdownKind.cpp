#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingCountdown> floatingKindTraits<FloatingCountdown>()
{
    FloatingKindTraits<FloatingCountdown> traits{FloatingKind::countdown};
    traits.name = QStringLiteral("Countdown");
    traits.recordList = &NoteRecord::floatingCountdowns;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Countdown")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingCountdown>;
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingCountdown>;
    traits.copyLine = [](const FloatingCountdown &record) {
        return ObjectPlainText::countdown(record);
    };
    return traits;
}
