/*
 * Chooses a stack card's status by testing the facts in order and returning at the first that
 * holds, then joins such a text to a note count.
 */
#include "model/library/stacks/LibraryStackStatus.h"

#include <QtCore/QCoreApplication>

namespace {

QString stackStatusText(const char *english, int count = -1)
{
    return QCoreApplication::translate("LibraryStackStatus", english, nullptr, count);
}

} // namespace

QString LibraryStackStatus::text(const Facts &facts)
{
    if (facts.isSaved)
        return stackStatusText("Saved");
    if (facts.inSpring)
        return stackStatusText("In Spring");
    if (facts.wholeStackPeekedOut)
        return stackStatusText("Hidden");
    if (facts.open == 0)
        return stackStatusText("Closed");
    // Tested after the zero case, so a stack with 0 of 0 notes open reads "Closed".
    if (facts.open == facts.total)
        return stackStatusText("Open");
    return stackStatusText("%1 of %2 notes open").arg(facts.open).arg(facts.total);
}

QString LibraryStackStatus::countLine(qsizetype noteCount, const QString &status)
{
    return stackStatusText("%n notes", int(noteCount)) + QStringLiteral(" · ") + status;
}
