#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/kinds/CommonKindTraits.h"
#include "platform/time/Scheduler.h"

template<> FloatingKindTraits<FloatingFocusTimer> floatingKindTraits<FloatingFocusTimer>()
{
    FloatingKindTraits<FloatingFocusTimer> traits{FloatingKind::focusTimer};
    traits.name = QStringLiteral("Timer");
    traits.recordList = &NoteRecord::floatingFocusTimers;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Timer")};
    traits.takesObjectAlpha = true;
    traits.label = &CommonKindTraits::spokenLabel<FloatingFocusTimer>;
    traits.writeClipboard = &CommonKindTraits::writeOwnCopy<FloatingFocusTimer>;
    traits.copyLine = [](const FloatingFocusTimer &record) {
        return ObjectPlainText::focusTimerLine(record, Scheduler::main().clock().now());
    };
    return traits;
}
