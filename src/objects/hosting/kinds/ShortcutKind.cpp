#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingShortcut> floatingKindTraits<FloatingShortcut>()
{
    FloatingKindTraits<FloatingShortcut> traits{FloatingKind::shortcut};
    traits.name = QStringLiteral("Shortcut");
    traits.recordList = &NoteRecord::floatingShortcuts;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Shortcut")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingShortcut &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingShortcut &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    traits.copyLine = [](const FloatingShortcut &record) {
        return record.name;
    };
    return traits;
}
