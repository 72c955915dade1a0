#include <QtCore/QLocale>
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
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    // Tests pin their locale: machine numbers must not follow the user's.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
    return RUN_ALL_TESTS();
}
