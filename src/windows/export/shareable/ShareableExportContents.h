#pragma once

#include "model/export/shareable/ShareableAttachmentPayload.h"
#include "model/export/shareable/ShareableNoteBundle.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <optional>

class NoteCrypto;

// What goes into a shared note file and what keeps a note out of one: the refusals, the
// attachments gathered from the notes, the bundle with its encoded manifest, and the panel's
// texts. No windows; the window manager runs the export road around these.
namespace ShareableExportContents {

// Why a locked, unreadable or redacted note cannot be shared; nothing when it can.
std::optional<QString> shareRefusalMessage(const NoteRecord &note);
// Any run of the stored rich text marked as redaction or drawn on a blackout background.
bool noteHasRedactions(const NoteRecord &note);

struct AttachmentCandidate
{
    QUuid id;
    QString ext; // as stored on the object
    ShareableNoteBundle::Kind kind = ShareableNoteBundle::Kind::File;
    std::optional<QByteArray> inlineBytes; // floating images that carry their data
};
// Images, videos and audio clips, file chips, then file cards.
QList<AttachmentCandidate> shareableAttachmentCandidates(const NoteRecord &note);

struct GatheredAttachments
{
    QHash<QUuid, ShareableAttachmentPayload> payloads;
    int tooLargeCount = 0;
    int missingCount = 0;
};
// The first payload for each attachment id: inline bytes, else the stored file (measured,
// not read) that `storedFilePath` names for the id and the object's extension.
GatheredAttachments gatherAttachments(
    const QList<NoteRecord> &notes,
    const std::function<QString(const QUuid &id, const QString &ext)> &storedFilePath);

enum class Refusal : quint8 { TooManyOrTooLarge, MissingFile, CannotPackage };
QString refusalMessage(Refusal refusal);

struct Snapshot
{
    ShareableNoteBundle bundle;
    QByteArray manifest;
    QHash<QUuid, ShareableAttachmentPayload> payloads;
};
// The bundle of the collected notes (root first), sanitized and stamped with `exportedAt`
// and frames at the origin, with its attachments, checked against every limit and encoded.
std::expected<Snapshot, Refusal>
makeSnapshot(const QList<NoteRecord> &collected, Date exportedAt,
             const std::optional<QString> &appVersion,
             const std::function<QString(const QUuid &id, const QString &ext)> &storedFilePath,
             NoteCrypto &crypto);

// The save panel's message for a bundle of `noteCount` notes and `leftOutCount` linked notes
// left out.
QString shareableExportDescription(qsizetype noteCount, int leftOutCount);
// "<version> (<build>)", "?" for a part that is not known.
QString shareableAppVersion();

} // namespace ShareableExportContents
