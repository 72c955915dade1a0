#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <expected>

// Writes the bytes to `path` through a fresh 0600 file beside it that then replaces it, so a
// reader sees the old file or the whole new one. The error is the system's words.
std::expected<void, QString> writePrivateFileAtomically(const QString &path,
                                                        const QByteArray &bytes);
