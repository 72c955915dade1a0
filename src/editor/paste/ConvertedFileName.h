#pragma once

#include <QtCore/QString>

// The name of a converted copy of a file: the last extension replaced ("clip.mov" with "mp4"
// gives "clip.mp4", "archive.tar.gz" with "zip" "archive.tar.zip"); a name with nothing left
// becomes "Video" whatever the new extension.
QString fileNameReplacingExtension(QStringView name, QStringView extension);
