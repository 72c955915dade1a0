#pragma once

#include <thread>

// Qt reads the installed fonts (fontconfig's configuration and list) and the default family's
// fallbacks the first time any text is laid out, and the launch's first note would wait for
// that at its first paint. The warm-up reads them on a thread of its own while the launch reads
// the notes and builds their windows; Qt's font database is shared by every thread and locked,
// so a text laid out meanwhile waits for the one reading instead of making another. Needs the
// application object; destroying the warm-up waits for it.
class FontDatabaseWarmUp
{
public:
    FontDatabaseWarmUp();
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp &) = delete;
    FontDatabaseWarmUp &operator=(const FontDatabaseWarmUp &) = delete;

private:
    std::thread m_thread;
};
