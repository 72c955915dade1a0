#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>

// How the library words a date: "Just now", "5 min. ago", "Yesterday", older dates in the
// locale's medium date style. Current locale and zone.
QString libraryRelativeDateText(Date date, Date now);
