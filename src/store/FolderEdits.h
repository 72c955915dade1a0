#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct AppPreferences;
struct NoteFolder;

// The rules of folder changes, over the preferences that hold the folders. Each edit answers
// whether it changed anything, so the store publishes, marks and saves only real changes.
namespace FolderEdits {

// A new folder's colour when none is given: the border of the custom default note colour's
// theme, else the first light one of the default colour's header, accent and text colours.
std::optional<QString> defaultFolderColor(const AppPreferences &preferences);
// One above the largest order number; the count when that cannot be represented.
qint64 nextOrderIndex(const QList<NoteFolder> &folders);

// A blank name gives "New Folder"; a colour that is not six hex digits gives none.
NoteFolder newFolder(const AppPreferences &preferences, QStringView name,
                     const std::optional<QString> &colorHex, const QUuid &id, Date now);

// Single-folder edits; false when the folder stays as it was.
bool rename(NoteFolder &folder, QStringView name, Date now);
bool setColor(NoteFolder &folder, const std::optional<QString> &colorHex, Date now);
bool setGlyph(NoteFolder &folder, const std::optional<QString> &glyph, Date now);
bool setPinned(NoteFolder &folder, bool pinned, Date now);

// Moves a folder before another inside its pin group and renumbers the folders 0, 1, 2 ...
// in display order (their place in the list stays). Gives the folders whose number changed,
// stamped; nothing when the order stays.
std::optional<QList<QUuid>> move(QList<NoteFolder> &folders, const QUuid &id,
                                 const std::optional<QUuid> &beforeID, Date now);

// Removes a folder from the preferences: the rest cleaned and renumbered, its saved note
// order dropped, a Full Picture filter on it reset to all notes. Gives the folders whose
// number changed, stamped; nothing when there is no such folder.
std::optional<QList<QUuid>> removeFolder(AppPreferences &preferences, const QUuid &id, Date now);

// The preference side of merging `source` into `destination`: a Full Picture filter on the
// source moves to the destination and the source's saved order is appended to the
// destination's. False when nothing changed.
bool mergeFolderPreferences(AppPreferences &preferences, const QUuid &source,
                            const QUuid &destination);

} // namespace FolderEdits
