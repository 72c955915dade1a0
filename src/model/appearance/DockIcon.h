#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>
#include <optional>

// The program's icon in the note colour the user picked, light or dark.
namespace DockIcon {

// The image file's name ("DockIconBlue.png", "mirvodarkblue.png"), or none for a name that is
// not one of the seven base colours.
std::optional<QString> assetName(QStringView colorName, bool dark);
// The image, an unknown colour standing for yellow; none when the resource cannot be read.
std::optional<QImage> image(QStringView colorName, bool dark);

} // namespace DockIcon
