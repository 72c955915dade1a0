#pragma once

#include <QtCore/QString>
#include <optional>

struct StructuredCardPreview;

// The texts of the note embed, document and folder shortcut minis.
namespace ReferenceMiniTexts {

// "Missing note" when the embedded note is gone, else its title, else "Untitled".
QString noteEmbedTitle(const StructuredCardPreview &preview);
// The file's name as written ("File" when absent or empty) without its extension, unless
// dropping the extension would leave nothing.
QString documentName(const StructuredCardPreview &preview);
// The extension upper-cased and cut to its first four characters; none when there is none.
std::optional<QString> documentExtensionLabel(const StructuredCardPreview &preview);
// The folder's name, else "Folder"; past 26 characters its first 26 and "…".
QString folderTitle(const StructuredCardPreview &preview);

} // namespace ReferenceMiniTexts
