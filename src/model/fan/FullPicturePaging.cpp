/*
 * Derives the stepper's enabled states and label from a zero-based index and a count.
 */
#include "model/fan/FullPicturePaging.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace FullPicturePaging {

bool previousEnabled(int current, int total)
{
    return total > 0 && current > 0;
}

bool nextEnabled(int current, int total)
{
    return total > 0 && current < total - 1;
}

int labelPosition(int current, int total)
{
    if (total < 1)
        return 0;
    // The index becomes a one-based place: with 7 notes, index 2 gives 3, index 9 gives 7 and
    // index -4 gives 1.
    return current < 1 ? 1 : std::min(current, total - 1) + 1;
}

QString labelText(int current, int total)
{
    if (total < 1)
        return QCoreApplication::translate("FullPicturePaging", "No notes");
    return QCoreApplication::translate("FullPicturePaging", "%1 of %2")
        .arg(labelPosition(current, total))
        .arg(total);
}

} // namespace FullPicturePaging
