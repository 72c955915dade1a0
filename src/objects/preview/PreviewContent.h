#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>

class QWidget;

// What the preview panel shows of one file, by its kind read from its content: an image within
// the decoding guards, the pages of a PDF, the first megabyte of a text, a player for audio and
// video, else the file's icon, name and size. Whatever cannot be shown falls back to the last.
namespace PreviewContent {

enum class Kind { image, pdf, text, media, file };

// Text beyond this is left out of the preview.
inline constexpr qint64 textPreviewBytes = 1'000'000;

Kind kindOf(const QString &path);
QWidget *make(const QString &path, QWidget *parent);
// The window size a file opens at, before the screen bounds it.
QSize preferredSize(const QString &path);

} // namespace PreviewContent
