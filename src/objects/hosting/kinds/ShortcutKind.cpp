#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingShortcut> floatingKindTraits<FloatingShortcut>()
{
    FloatingKindTraits<FloatingShortcut> traits{FloatingKind::shortcut};
    traits.name = QStringLiteral("Shortcut");
    traits.recordList = &NoteRecord::floatingShortcuts;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Shortcut")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingShortcut>;
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingShortcut>;
    traits.copyLine = [](const FloatingShortcut &record) {
        return record.name;
    };
    return traits;
}
