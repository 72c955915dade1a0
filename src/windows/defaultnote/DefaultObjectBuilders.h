#pragma once

#include <QtCore/QString>
#include <optional>

class NoteStore;
class UserDefaults;
struct FloatingFileAttachment;
struct FloatingFolderShortcut;
struct FloatingImage;

// Adds objects to what every new note starts with, through the store's default content. Each
// new object sits a step below the last of its kind, kept inside the default note size.
namespace DefaultObjectBuilders {

// A default checklist (one empty row, in the look new checklists start with), divider or shape
// ("shape:ellipse", ...; a sticker shows "🙂" when no emoji is given) by its menu identifier.
// False for an unknown identifier or a kind that already holds 5.
bool add(NoteStore &store, const UserDefaults &defaults, const QString &identifier,
         const QString &emoji = {});
// Why the image may not join the default images (the limit of 3 or the byte limit), or
// nothing once it was added.
std::optional<QString> addImage(NoteStore &store, const FloatingImage &image, qint64 bytes);

// A file whose bytes are stored already, or a folder shortcut; false when the kind is at its
// limit of 5.
bool addFile(NoteStore &store, const FloatingFileAttachment &file);
bool addFolderShortcut(NoteStore &store, const FloatingFolderShortcut &shortcut);

} // namespace DefaultObjectBuilders
