#pragma once

#include <QtCore/QString>

// A byte count as the user reads it in messages: megabytes of 1,000,000 bytes in the user's
// locale, at most one decimal, no trailing zero ("300 MB", "1.5 MB").
QString megabytesText(qint64 bytes);
