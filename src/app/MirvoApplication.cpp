/*
 * Wraps Qt's event delivery so that an escaping exception is recorded before the process ends.
 */
#include "app/MirvoApplication.h"

#include <exception>

MirvoApplication::MirvoApplication(int &argc, char **argv, ExceptionRecorder recorder)
    : QApplication(argc, argv), m_recorder(std::move(recorder))
{}

bool MirvoApplication::notify(QObject *receiver, QEvent *event)
{
    // The base class is named explicitly, since an unqualified notify() would call this override
    // again.
    return deliverRecordingExceptions(m_recorder,
                                      [&] { return QApplication::notify(receiver, event); });
}

bool MirvoApplication::deliverRecordingExceptions(const ExceptionRecorder &recorder,
                                                  const std::function<bool()> &deliver)
{
    try {
        return deliver();
    } catch (...) {
        // describeCurrentException() has to run inside the handler, while the exception is still
        // current.
        recorder.record(ExceptionRecorder::describeCurrentException());
        // Inside the handler, so the runtime reports the exception as it would an uncaught one.
        std::terminate();
    }
}

bool MirvoApplication::isRecorderLive()
{
    // Also false before any application object exists, because qobject_cast of null gives null.
    return qobject_cast<MirvoApplication *>(QCoreApplication::instance()) != nullptr;
}
