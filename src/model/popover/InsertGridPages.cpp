#include "model/popover/InsertGridPages.h"

#include <algorithm>

namespace InsertGridPages {

int insertGridPageCount(qsizetype buttonCount)
{
    const qsizetype pages = (std::max<qsizetype>(buttonCount, 0) + buttonsPerPage - 1) /
                            buttonsPerPage;
    return int(std::max<qsizetype>(pages, 1));
}

} // namespace InsertGridPages
