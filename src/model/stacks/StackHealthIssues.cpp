/*
 * Turns a set of stack faults into one line of comma-joined names.
 */
#include "model/stacks/StackHealthIssues.h"

#include <QtCore/QStringList>
#include <utility>

QString StackHealthIssues::description() const
{
    // The order of the rows is the order of the names in the text. A set bit without a row here is
    // left out of it.
    static constexpr std::pair<Issue, const char *> names[] = {
        {droppedRelease, "dropped-release"}, {overdueLift, "overdue-lift"},
        {deadMember, "dead-member"},         {frameDrift, "frame-drift"},
        {levelMismatch, "level-mismatch"},   {zOrder, "z-order"},
        {catcherDrift, "catcher-drift"},     {catcherOffDesktop, "catcher-off-desktop"},
    };
    QStringList found;
    for (const auto &[issue, name] : names)
        if (contains(issue))
            found.append(QLatin1StringView(name));
    return found.join(u',');
}
