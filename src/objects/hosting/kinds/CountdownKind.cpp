/*
 * Describes the countdown kind: the common inset-body traits with an inset of 6, its own clipboard
 * formats and a line worded by ObjectPlainText. Like the clicker, it sets no deletionStatus.
 */
#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"

template<> FloatingKindTraits<FloatingCountdown> floatingKindTraits<FloatingCountdown>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingCountdown>(
        FloatingKind::countdown, QStringLiteral("Countdown"), &NoteRecord::floatingCountdowns, 6);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingCountdown>;
    traits.copyLine = [](const FloatingCountdown &record) {
        return ObjectPlainText::countdown(record);
    };
    return traits;
}
