#pragma once

#include <QtCore/QLoggingCategory>

// The start-up trace: "com.mirvo.app.Startup", silent unless its info level is turned on
// (QT_LOGGING_RULES="com.mirvo.app.Startup.info=true").
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

// Steps of the launch, and of quitting, each logged with the milliseconds since the program was
// loaded and since the step before and the processor time of every thread so far, so the log
// shows where the time goes.
namespace StartupTrace {
void mark(const char *step);
}
