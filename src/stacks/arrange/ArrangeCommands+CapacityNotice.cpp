/*
 * Tells the user that too many notes were brought together for one stack, by an accessibility
 * announcement and an alert. The gate is asked first and told when the alert closes, so a refused
 * notice is neither spoken nor shown.
 */
#include "stacks/arrange/ArrangeCommands.h"

#include "model/stacks/StackLimits.h"
#include "platform/desktop/AlertRequest.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <algorithm>

void ArrangeCommands::showStackCapacityNotice(int count, const std::optional<QUuid> &anchorNoteID,
                                              const std::optional<QUuid> &targetStackID)
{
    // One notice at a time, and one per full stack for the life of the program.
    if (!stackCapacityNoticeGate.admit(targetStackID))
        return;
    room.registry.announceForAccessibility(QCoreApplication::translate("Stacks", "Stack is full"),
                                           anchorNoteID);
    AlertRequest request;
    request.style = AlertRequest::Style::Informational;
    request.message = QCoreApplication::translate("Stacks", "A stack can hold up to %1 notes")
                          .arg(stackMemberLimit);
    // The second number is how many notes to remove, never below 1. Were the limit 20, 23 notes
    // would give 3, and exactly 20 would give 1 instead of a pointless 0.
    request.informativeText =
        QCoreApplication::translate("Stacks", "These %1 notes cannot fit in one stack. Keep them "
                                              "in separate stacks or remove %2 before combining "
                                              "them.")
            .arg(count)
            .arg(std::max(1, count - stackMemberLimit));
    request.buttons = {QCoreApplication::translate("Stacks", "OK")};
    const QPointer<ArrangeCommands> self(this);
    presentStackAlert(request, QStringLiteral("stackCapacityNotice"), room.windows.alertAnchor(),
                      [self] {
                          // Runs whatever the answer was, so the gate learns of every close this
                          // callback reports; the guard covers an ArrangeCommands destroyed while
                          // the alert was up.
                          if (self)
                              self->stackCapacityNoticeGate.dismissed();
                      });
}
