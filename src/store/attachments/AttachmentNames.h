#pragma once

#include <QtCore/QString>

// An attachment file's extension made safe for a file name: lower case, ASCII letters and
// digits only, at most 16 characters, "bin" when nothing is left.
QString sanitizedFileExtension(QStringView extension);
