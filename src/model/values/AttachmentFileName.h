#pragma once

#include <QtCore/QString>

// A file name safe to create in a folder of our own: no "/", ":", backslash or NUL; no white
// space, line break or dot at either end; at most 100 bytes of UTF-8, keeping a short
// extension; "Untitled" when nothing is left.
QString sanitizedFileName(QStringView name);
