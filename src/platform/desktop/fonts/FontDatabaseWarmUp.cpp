#include "platform/desktop/fonts/FontDatabaseWarmUp.h"

#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>

FontDatabaseWarmUp::FontDatabaseWarmUp()
    : m_thread([] {
          QFontDatabase::families();
          // The default family's fallbacks are kept for every thread; its loaded face is not,
          // each thread keeps its own.
          QFontMetricsF(QFont()).height();
      })
{}

FontDatabaseWarmUp::~FontDatabaseWarmUp()
{
    m_thread.join();
}
