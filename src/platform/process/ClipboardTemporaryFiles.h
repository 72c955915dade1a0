#pragma once

#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QUrl>

// Files that leave a note through the clipboard (images, attached files, pictures of objects)
// are staged in the private temporary root, so other programs receive file URLs.
namespace ClipboardTemporaryFiles {

// The staging folder inside the root; what it holds may be pruned at any time.
inline constexpr QLatin1StringView folderName{"clipboard"};

// The name a copied file is staged under: the last component of `name`, cleaned to a safe
// file name, or "pasted-file" when it has none.
QString clipboardFileName(QStringView name);

// Where to stage one file: `clipboardFileName` of `fileName` in a new folder (0700) named by a
// random identifier, so files of one name never collide. The caller makes the file itself with
// PrivateTemporaryRoot::createExclusiveFile, which gives it 0600.
std::expected<QUrl, TemporaryFilesError>
makeClipboardTemporaryFileURL(const PrivateTemporaryRoot &root, QStringView fileName);

} // namespace ClipboardTemporaryFiles
