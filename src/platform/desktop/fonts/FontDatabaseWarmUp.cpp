#include "platform/desktop/fonts/FontDatabaseWarmUp.h"

#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetricsF>
#include <QtGui/QGuiApplication>

FontDatabaseWarmUp::FontDatabaseWarmUp()
    // The application font is read here: made the first time it is asked for, from the
    // desktop's theme, which belongs to the main thread.
    : m_thread([font = QGuiApplication::font()] {
          QFontDatabase::families();
          // The default family's fallbacks are kept for every thread; its loaded face is not,
          // each thread keeps its own.
          QFontMetricsF(font).height();
      })
{}

FontDatabaseWarmUp::~FontDatabaseWarmUp()
{
    m_thread.join();
}
