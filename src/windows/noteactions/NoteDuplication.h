#pragma once

#include <QtCore/QObject>

class NoteStore;
class NoteWindowRegistry;
class QUuid;
struct NoteWindowRoomContext;

// Duplicating a note from its card or its menu: a copy with its files and title settings,
// opened 22 pt right of and below it, kept 12 pt inside its screen; at the note limit the limit
// prompt instead. Main thread only.
class NoteDuplication : public QObject
{
    Q_OBJECT

public:
    explicit NoteDuplication(const NoteWindowRoomContext &context);

    static constexpr double duplicateOffset = 22;
    static constexpr double duplicateScreenInset = 12;
    void duplicateNote(const QUuid &noteID);

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
};
