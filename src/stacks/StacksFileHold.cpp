/*
 * Puts together the warning shown when stacks cannot be saved: a sentence for the particular hold,
 * then one shared by all holds about what happens to the file and to new stacks.
 */
#include "stacks/StacksFileHold.h"

#include "platform/desktop/AlertRequest.h"

#include <QtCore/QCoreApplication>

namespace {

QString tr(const char *text)
{
    // Translations are found by this context together with the exact source text, so changing
    // either loses the existing translation.
    return QCoreApplication::translate("StackController", text);
}

QString reason(StacksFileHold hold)
{
    switch (hold) {
    case StacksFileHold::unreadable:
        return tr("Mirvo could not read the file that keeps your stacks (stacks.json).");
    case StacksFileHold::newerVersion:
        return tr("The file that keeps your stacks (stacks.json) was written by a newer version "
                  "of Mirvo.");
    case StacksFileHold::damagedNotSetAside:
        return tr("The file that keeps your stacks (stacks.json) is damaged, and Mirvo could not "
                  "put a copy of it aside.");
    case StacksFileHold::olderNotBackedUp:
        return tr("The file that keeps your stacks (stacks.json) comes from an older version of "
                  "Mirvo, and Mirvo could not make a copy of it before updating it.");
    }
    // Reached only by a value outside the enumerators; the alert then carries just the shared
    // sentence.
    return {};
}

} // namespace

AlertRequest stacksCannotBeKeptAlert(StacksFileHold hold)
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = tr("Stacks can’t be kept");
    alert.informativeText =
        reason(hold) + u' ' +
        tr("So that nothing in it is lost, Mirvo leaves that file as it is. Stacks you make or "
           "change now last only until Mirvo quits.");
    alert.buttons = {tr("OK")};
    // The key is the translated title, so it is the same whichever hold caused the alert.
    alert.key = alert.message;
    return alert;
}
