#pragma once

#include "model/values/Date.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

// A date and time as the document writes it: ICU's medium date and short time of the locale
// ("Jun 3, 2026, 9:00 AM" in en_US) in the given zone.
QString markdownDateTimeText(Date date, const QByteArray &icuLocale, const QByteArray &timeZone);
// The same in the user's locale and zone.
QString markdownDateTimeText(Date date);
