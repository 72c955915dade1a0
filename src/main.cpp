#include "app/ApplicationIdentity.h"
#include "platform/Logging.h"

#include <QtWidgets/QApplication>

int main(int argc, char **argv)
{
    // Note windows need global positioning, so X11 (or XWayland) unless the user chose.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    applyApplicationIdentity();
    QApplication::setQuitOnLastWindowClosed(false);
    qCInfo(lcLifecycle) << "Mirvo starting" << QCoreApplication::applicationVersion();
    return app.exec();
}
