#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>

// `base` when no name in `taken` equals it, else "base 1", "base 2", ... the first one free.
QString uniqueNumberedName(const QString &base, const QSet<QString> &taken);
