#include "app/AppDelegate.h"
#include "app/ApplicationFolders.h"
#include "app/ApplicationIdentity.h"
#include "app/MirvoApplication.h"
#include "app/QuitController.h"
#include "model/values/Logging.h"
#include "model/values/StartupTrace.h"
#include "platform/defaults/SettingsUserDefaults.h"
#include "platform/files/OwnerOnlyFiles.h"
#include "platform/media/MediaBackend.h"
#include "platform/process/FreedHeap.h"
#include "platform/process/ProcessEnd.h"
#include "store/files/NotesFilePrefetch.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>

namespace {

// The program from its application object to its end; every object of its own is gone on return.
int run(int argc, char **argv, bool &quitWroteEverything)
{
    const AppDelegate::Folders folders = standardApplicationFolders();
    // Read while the application object connects to the display; the store takes it.
    NotesFilePrefetch notesPrefetch(folders.data);
    MirvoApplication app(argc, argv,
                         ExceptionRecorder(ExceptionRecorder::logsFolderIn(folders.state)));
    StartupTrace::mark("application object made");
    applyApplicationIdentity();
    QApplication::setQuitOnLastWindowClosed(false);
    qCInfo(lcLifecycle) << "Mirvo starting" << QCoreApplication::applicationVersion();

    AppDelegate delegate(
        folders, std::make_unique<SettingsUserDefaults>(SettingsUserDefaults::standardFilePath()));
    delegate.setNotesPrefetch(&notesPrefetch);
    const InstanceHandoff ownArguments{QCoreApplication::arguments().mid(1), QDir::currentPath()};
    if (delegate.launch(ownArguments) == AppDelegate::LaunchOutcome::AnotherInstanceRuns)
        return 0;
    QTimer::singleShot(0, [] { StartupTrace::mark("event loop running"); });
    const int status = app.exec();
    StartupTrace::mark("event loop ended");
    // The quit wrote every note and closed its files: the teardown need not free their texts.
    quitWroteEverything = delegate.quitController().state() == QuitController::State::Terminating;
    if (quitWroteEverything)
        ProcessEnd::leaveMemoryToTheExit();
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    FreedHeap::keepPictureSizedBlocks();
    FreedHeap::shareOneHeapAmongThreads();
    OwnerOnlyFiles::forNewFiles();
    // Note windows need global positioning, so X11 (or XWayland) unless the user chose.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    MediaBackend::chooseUnlessSet();
    bool quitWroteEverything = false;
    const int status = run(argc, argv, quitWroteEverything);
    // Mirvo's own objects, the recorder's among them, went in order on this thread; the audio
    // libraries' static teardown that would follow is left out (see ProcessEnd).
    if (quitWroteEverything)
        ProcessEnd::exitSkippingLibraryTeardown(status);
    return status;
}
