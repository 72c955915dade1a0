#pragma once

#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class NoteStore;
class QWidget;
struct NoteFolder;

// Asks for the name of a new folder and creates it. Asked from a note, the prompt hangs on that
// note's window, the note is filed into the new folder, and a second request for the same note
// while its prompt is open does nothing.
class NewFolderPrompt : public QObject
{
    Q_OBJECT
public:
    static constexpr auto objectName = "new-folder-prompt";

    // `noteWindow` answers the open window of a note, or null.
    NewFolderPrompt(NoteStore &store, std::function<QWidget *(const QUuid &)> noteWindow,
                    QObject *parent = nullptr);

    // Hangs on the note's window, else on the active window (a child panel's parent unless it
    // is a note); with no window at all it waits for the answer before returning.
    void prompt(const std::optional<QUuid> &noteID,
                std::function<void(const NoteFolder &)> completion = {});
    bool isOpenFor(const QUuid &noteID) const { return m_openFor.contains(noteID); }

private:
    QWidget *hostFor(const std::optional<QUuid> &noteID) const;
    void finish(int response, const std::optional<QUuid> &noteID, const QString &typedName,
                const std::function<void(const NoteFolder &)> &completion);

    NoteStore &m_store;
    std::function<QWidget *(const QUuid &)> m_noteWindow;
    QSet<QUuid> m_openFor;
};
