#pragma once

#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QByteArray>
#include <QtCore/QUrl>
#include <expected>

// Files handed to the clipboard, each in a fresh folder of the clipboard staging folder (see
// ClipboardTemporaryFiles). Every staging first removes the entries staged more than ten
// minutes ago, so the folder does not grow with every copy.
namespace ClipboardFileStaging {

inline constexpr int keptSeconds = 600;

// A copy of the file at `sourcePath`, made file to file, named `fileName` (cleaned).
std::expected<QUrl, TemporaryFilesError>
stageFileCopy(const PrivateTemporaryRoot &root, const QString &sourcePath, QStringView fileName);

// A new file named `fileName` (cleaned) holding `bytes`.
std::expected<QUrl, TemporaryFilesError> stageBytes(const PrivateTemporaryRoot &root,
                                                    QStringView fileName, const QByteArray &bytes);

// Removes the staged entries last changed more than keptSeconds ago.
void pruneStaleEntries(const PrivateTemporaryRoot &root);

} // namespace ClipboardFileStaging
