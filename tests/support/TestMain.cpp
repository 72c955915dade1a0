#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

#ifdef MIRVO_TEST_WIDGETS_MAIN
#include <QtWidgets/QApplication>
using TestApplication = QApplication;
#else
#include <QtGui/QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                       : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // No test may reach the user's own settings, data or Trash, whatever it forgets to inject.
    const QTemporaryDir home;
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QLatin1StringView(name))));
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    // Tests pin their locale: machine numbers must not follow the user's.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
    return RUN_ALL_TESTS();
}
