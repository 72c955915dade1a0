/*
 * Converts library view modes to and from stored text through the enum's case table.
 */
#include "model/library/LibraryViewMode.h"

namespace LibraryViewModes {

QString rawValue(LibraryViewMode mode)
{
    return Enums::rawValue(mode);
}

std::optional<LibraryViewMode> fromRaw(QStringView raw)
{
    return Enums::fromRaw<LibraryViewMode>(raw);
}

} // namespace LibraryViewModes
