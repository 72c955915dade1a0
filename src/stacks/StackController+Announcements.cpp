#include "stacks/StackController.h"

#include <QtCore/QLoggingCategory>

Q_LOGGING_CATEGORY(lcStacks, "com.mirvo.app.Stacks")

// Qt has no announcement event of its own, so what would be spoken is logged and signalled for
// whatever speaks it.
void StackController::announceForAccessibility(const QString &text,
                                               const std::optional<QUuid> &noteID)
{
    qCInfo(lcStacks).noquote() << "Announced:" << text
                               << (noteID ? noteID->toString(QUuid::WithoutBraces) : QString());
    Q_EMIT announced(text);
}
