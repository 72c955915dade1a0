#include "library/notecard/LibraryCardNotices.h"

LibraryCardNotices &LibraryCardNotices::shared()
{
    // Lives as long as the program, so no window outlives what it listens to.
    static auto *notices = new LibraryCardNotices;
    return *notices;
}

void LibraryCardNotices::postObjectControlDidRun()
{
    Q_EMIT libraryCardObjectControlDidRun();
}
