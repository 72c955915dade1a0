#pragma once

#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/sharing/NoteCopyFailure.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <optional>
#include <utility>

class AttributedText;
class NoteExport;
class NoteSharingPeers;
class NoteStore;
class NoteWindowRegistry;
struct NoteRecord;
struct NoteWindowRoomContext;

// A note's text leaving the program: shared through our menu at the popover or the window,
// copied, saved, mailed, or sent from the user's phone. Main thread only.
class NoteSharing : public QObject
{
    Q_OBJECT

public:
    NoteSharing(const NoteWindowRoomContext &context, NoteSharingPeers &peers,
                NoteExport &exporter);
    ~NoteSharing() override;

    void shareNote(const QUuid &noteID);
    // The note as it may be shared, its pending edits committed; none for a note that is gone,
    // locked (after the refusal) or mid-composition.
    std::optional<NoteRecord> noteForSharing(const QUuid &noteID);
    // The share text ("Note Title: …", body, object texts) of that note.
    std::optional<QString> noteShareText(const QUuid &noteID);
    // The copy text: the stored title unless a placeholder, body, object texts.
    std::expected<QString, NoteCopyFailure> noteCopyText(const QUuid &noteID);
    // The record as it may leave the program, its pending edits committed: placeholder titles
    // emptied in the copy, the stored note untouched.
    std::expected<NoteRecord, NoteCopyFailure> noteForTextCopy(const QUuid &noteID);
    // The guarded record and its current text, what both copy commands start from.
    std::expected<std::pair<NoteRecord, AttributedText>, NoteCopyFailure>
    noteAndTextForCopy(const QUuid &noteID);
    // The open editor's text when there is one, else the stored rich text, else the plain
    // text; none when the stored rich text does not decode.
    std::optional<AttributedText> noteAttributedText(const NoteRecord &record) const;
    // Writes the share text to a file; false (and the alert) when it could not be written.
    bool saveNoteText(const QUuid &noteID, const QString &path);
    // "Send to Phone": the saved number, or one asked for and saved; then the number and the
    // text are shown for a last confirmation before anything is sent.
    void sendNoteToPhone(const QUuid &noteID);

private:
    void showShareRefusal(const QString &informativeText);
    void promptForPhoneNumber(const QString &text);
    void confirmAndSendToPhone(const QString &text, const QString &number);
    void sendTextToPhone(const QString &text, const QString &number);

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    const ShellFamilies m_shell;
    NoteSharingPeers &m_peers;
    NoteExport &m_export;
};
