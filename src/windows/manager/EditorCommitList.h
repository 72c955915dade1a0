#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <functional>

// The editors that hold typed values outside the note text views, in the order the flush
// commits them. Each belongs to an owner object and leaves the list when its owner is destroyed.
class EditorCommitList
{
public:
    enum class Stage {
        // Before the notes hand their text views' edits on: an inline editor's value lands in
        // the view that those edits then copy into the record.
        BeforeNotes,
        // After the window frames: commits that write whole records (titles).
        AfterFrames,
    };
    // Ends the editing session as well when told to; otherwise the user may keep typing.
    using Commit = std::function<void(bool endEditing)>;

    void add(Stage stage, QObject *owner, Commit commit);
    // Runs the stage's commits in the order they were added.
    void run(Stage stage, bool endEditing);

private:
    struct Entry
    {
        Stage stage;
        QPointer<QObject> owner;
        Commit commit;
    };

    QList<Entry> m_entries;
};
