#pragma once

#include "model/values/text/SearchNormalization.h"

// The library's search query and the text it searches meet in the one form every search of the
// program uses: "  Café-Bar " and "cafe bar" compare alike.
inline QString normalizeLibrarySearchText(QStringView text)
{
    return SearchNormalization::normalized(text);
}
