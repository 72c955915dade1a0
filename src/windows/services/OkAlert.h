#pragma once

#include "platform/desktop/AlertRequest.h"

// An alert that only informs: a title, a sentence and "OK"; one of each title at a time.
AlertRequest okAlert(AlertRequest::Style style, const QString &message,
                     const QString &informativeText);
