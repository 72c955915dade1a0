/*
 * Describes the focus timer kind: the common inset-body traits with an inset of 6, its own
 * clipboard formats and a time-dependent line of text.
 */
#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"
#include "platform/time/Scheduler.h"

template<> FloatingKindTraits<FloatingFocusTimer> floatingKindTraits<FloatingFocusTimer>()
{
    auto traits = CommonKindTraits::insetBodyKind<FloatingFocusTimer>(
        FloatingKind::focusTimer, QStringLiteral("Timer"), &NoteRecord::floatingFocusTimers, 6);
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingFocusTimer>;
    traits.copyLine = [](const FloatingFocusTimer &record) {
        // The time is read when the line is made, so copying the same record later can give
        // different text.
        return ObjectPlainText::focusTimerLine(record, Scheduler::main().clock().now());
    };
    return traits;
}
