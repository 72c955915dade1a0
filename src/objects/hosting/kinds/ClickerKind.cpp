/*
 * Describes the clicker kind: the common inset-body traits with an inset of 6, its own clipboard
 * formats and a line of plain text. It sets no deletionStatus, so that stays as insetBodyKind
 * leaves it.
 */
#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingClicker> floatingKindTraits<FloatingClicker>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingClicker>(
        FloatingKind::clicker, QStringLiteral("Clicker"), &NoteRecord::floatingClickers, 6);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingClicker>;
    traits.copyLine = [](const FloatingClicker &record) {
        return ObjectPlainText::clickerLine(record);
    };
    return traits;
}
