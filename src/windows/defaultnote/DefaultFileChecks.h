#pragma once

#include <QtCore/QString>

// The checks a file chosen for every new note must pass, read from the file itself.
namespace DefaultFileChecks {

// A regular file of 1 to 300,000,000 bytes whose content is an image of 1 to 32,768 pixels
// each way and at most 50,000,000 pixels, measured without decoding it; the file's name does
// not decide its type.
bool isAcceptableImage(const QString &path);
// Audio and video may not be default files: by the extension's known list (any case) or by
// the MIME type the name or the content gives.
bool isRefusedAsDefaultFile(const QString &path);

} // namespace DefaultFileChecks
