/*
 * Describes floating progress objects to the object host, from the shared inset-body traits plus
 * the two copy hooks.
 */
#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingProgress> floatingKindTraits<FloatingProgress>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingProgress>(
        FloatingKind::progress, QStringLiteral("Progress"), &NoteRecord::floatingProgress, 6);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingProgress>;
    // ObjectPlainText words the line, so a change of its format belongs there and not in these
    // traits.
    traits.copyLine = [](const FloatingProgress &record) {
        return ObjectPlainText::progressLine(record);
    };
    return traits;
}
