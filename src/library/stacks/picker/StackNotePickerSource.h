#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStore;
class SavedStackLibrary;
struct NoteRecord;

// What the note picker reads each time it lists notes: the store's notes in the store's order,
// the title the user sees for a note, the members of the library stack with an id (none when no
// stack has it) and the name of the library stack that lists a note (none when none does). The
// picker changes nothing through it.
struct StackNotePickerSource
{
    std::function<QList<NoteRecord>()> notes;
    std::function<QString(const NoteRecord &)> displayTitle;
    std::function<std::optional<QList<QUuid>>(const QUuid &stackID)> stackMembers;
    std::function<std::optional<QString>(const QUuid &noteID)> nameOfStackListing;

    // The body text the open editor of a note shows (blacked-out passages masked); none when
    // the note has no live editor.
    using LiveBodyText = std::function<std::optional<QString>(const QUuid &noteID)>;
    // Reads the store and the stack catalogue. A title comes from the note's own title, else
    // from its body: never a locked note's, else the live editor's, else the stored body with
    // blacked-out passages masked; "Untitled" when neither gives one.
    static StackNotePickerSource of(NoteStore &store, const SavedStackLibrary &stacks,
                                    LiveBodyText liveBodyText = {});
};
