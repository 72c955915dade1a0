#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingClicker> floatingKindTraits<FloatingClicker>()
{
    FloatingKindTraits<FloatingClicker> traits{FloatingKind::clicker};
    traits.name = QStringLiteral("Clicker");
    traits.recordList = &NoteRecord::floatingClickers;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Clicker")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingClicker>;
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingClicker>;
    traits.copyLine = [](const FloatingClicker &record) {
        return ObjectPlainText::clickerLine(record);
    };
    return traits;
}
