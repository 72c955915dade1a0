#pragma once

#include "model/note/LastUsedNoteResolver.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class NoteStore;
class NoteWindowRegistry;
class UserDefaults;
struct NoteWindowRoomContext;

// The note viewed last, kept across launches under lastUsedNoteKey and resolved against the
// notes that exist: a key naming a deleted note is corrected as soon as it is read. Forgetting
// it also drops the peek's stack drag target. Main thread only.
class LastViewedNote
{
public:
    explicit LastViewedNote(const NoteWindowRoomContext &context);

    static constexpr auto lastUsedNoteKey = "Mirvo.lastUsedNoteID";

    void recordLastViewed(const QUuid &noteID);
    void restoreLastViewedAtLaunch();
    std::optional<QUuid> resolveLastViewedNoteID();
    void forgetLastViewed();
    // The most recently viewed note with a window on the named screen, else the last viewed
    // note anywhere.
    std::optional<QUuid> lastViewedNoteOnScreen(const QString &screenName);
    // The same, making a first note when the store has none.
    std::optional<QUuid> noteForPeekOnScreen(const QString &screenName);

    std::optional<QUuid> lastViewedNoteID;

private:
    std::optional<QUuid> storedLastUsedNoteID() const;
    void writeLastUsedNoteID(const std::optional<QUuid> &noteID);
    QList<LastUsedNoteResolver::Candidate> lastUsedCandidates();

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    UserDefaults &m_defaults;
};
