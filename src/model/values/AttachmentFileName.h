#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>

// A file name safe to create in a folder of our own: no "/", ":", backslash or NUL; no white
// space, line break or dot at either end; at most 100 bytes of UTF-8, keeping an extension of
// 1 to 8 bytes of letters and numbers; "Untitled" when nothing is left.
QString sanitizedFileName(QStringView name);

// The sanitised name, numbered " (2)", " (3)", … before its extension until its key is not in
// `usedKeys`; the key it takes is added. A key is the name composed (NFC) and in lower case, so
// "Report.pdf" and "report.PDF" clash, and so do a precomposed and a decomposed "é". The set
// holds keys only: read and fill it through this function.
QString uniqueFileName(const QString &name, QSet<QString> &usedKeys);
