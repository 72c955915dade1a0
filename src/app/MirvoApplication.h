#pragma once

#include "app/ExceptionRecorder.h"

#include <QtWidgets/QApplication>
#include <functional>

// The process's application object. An exception that escapes an event handler is recorded and
// then ends the process as an uncaught exception does: Qt's event loop cannot be resumed safely
// after one, and carrying on could save a half-changed note.
class MirvoApplication : public QApplication
{
    Q_OBJECT
public:
    MirvoApplication(int &argc, char **argv, ExceptionRecorder recorder);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs the delivery; an exception leaving it is recorded, then std::terminate runs.
    static bool deliverRecordingExceptions(const ExceptionRecorder &recorder,
                                           const std::function<bool()> &deliver);

    // Whether the application object is a MirvoApplication.
    static bool isRecorderLive();

    const ExceptionRecorder &exceptionRecorder() const { return m_recorder; }

private:
    ExceptionRecorder m_recorder;
};
