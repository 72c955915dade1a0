#include "editor/clipboard/ObjectCopyWriters.h"
#include "editor/clipboard/ObjectPlainText.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingAccessibility.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QMimeData>

template<> FloatingKindTraits<FloatingFocusTimer> floatingKindTraits<FloatingFocusTimer>()
{
    FloatingKindTraits<FloatingFocusTimer> traits{FloatingKind::focusTimer};
    traits.name = QStringLiteral("Timer");
    traits.recordList = &NoteRecord::floatingFocusTimers;
    traits.wrapShrink = 6;
    traits.nudge = {true, 6, QStringLiteral("Move Timer")};
    traits.takesObjectAlpha = true;
    traits.label = [](const FloatingFocusTimer &record) {
        return FloatingAccessibility::label(&record);
    };
    traits.writeClipboard = [](QMimeData &data, const FloatingFocusTimer &record,
                               const FloatingHostContext &) {
        ObjectCopyWriters::write(data, record);
    };
    traits.copyLine = [](const FloatingFocusTimer &record) {
        return ObjectPlainText::focusTimerLine(record, Scheduler::main().clock().now());
    };
    return traits;
}
