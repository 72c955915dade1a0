#include "store/sidecars/RichTextSidecars.h"

#include "model/values/Identifier.h"
#include "model/values/Json.h"
#include "model/values/Logging.h"
#include "platform/files/FileVersion.h"
#include "platform/files/FolderEntries.h"
#include "store/files/StoreFiles.h"
#include "store/files/StorePaths.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>
#include <cstring>

namespace {

std::optional<QByteArray> readIfPossible(const QString &path)
{
    auto bytes = StoreFiles::readFile(path);
    if (!bytes)
        return std::nullopt;
    return std::move(*bytes);
}

// The rich text of the first note with `id` in a list of note objects. Only the four members
// that matter are read, so a note that no longer decodes as a whole is still found.
std::optional<QByteArray> richTextInNoteList(const QJsonArray &notes, const QUuid &id)
{
    for (const QJsonValue &value : notes) {
        const JsonObjectReader note(value.toObject());
        const auto noteID = note.required<QUuid>("id");
        if (!noteID || *noteID != id)
            continue;
        const auto locked = note.value<bool>("isLocked", false);
        if (!locked || *locked)
            return std::nullopt;
        const auto v2 = note.optional<QByteArray>("richTextDataV2");
        const auto v1 = note.optional<QByteArray>("richTextData");
        if (v2 && *v2)
            return **v2;
        if (v1 && *v1)
            return **v1;
        return std::nullopt;
    }
    return std::nullopt;
}

// The note list of a notes file's bytes (the envelope or a bare list); none for bytes that hold
// no inline rich text or are not a notes file.
std::optional<QJsonArray> noteListHoldingRichText(const QByteArray &fileBytes)
{
    // Few notes files hold rich text inline at all; parsing a large one for nothing would hold
    // up the opening of a long note.
    if (!fileBytes.contains("\"richTextData"))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(fileBytes);
    if (document.isArray())
        return document.array();
    const QJsonValue notes = document.object().value(QLatin1StringView("notes"));
    if (!notes.isArray())
        return std::nullopt;
    return notes.toArray();
}

// Every note of the list with a rich-text member, whatever the member holds.
QSet<QUuid> idsWithInlineRichText(const QJsonArray &notes)
{
    QSet<QUuid> ids;
    for (const QJsonValue &value : notes) {
        const QJsonObject note = value.toObject();
        if (!note.contains(QLatin1StringView("richTextDataV2")) &&
            !note.contains(QLatin1StringView("richTextData")))
            continue;
        if (const auto id = JsonObjectReader(note).required<QUuid>("id"))
            ids.insert(*id);
    }
    return ids;
}

// A listing is kept only for a folder last changed a while ago: a change within the same tick
// of the file system's clock as the listing would leave the folder's version as it was. The
// coarsest clock a data folder may sit on ticks every two seconds (FAT).
bool hasSettled(const FileVersion &folder)
{
    return folder.modifiedNs < (QDateTime::currentMSecsSinceEpoch() - 3000) * 1'000'000;
}

} // namespace

RichTextSidecars::RichTextSidecars(const StorePaths &paths)
    : m_folder(paths.rtfdSidecars), m_notesPath(paths.notes), m_recoveryPath(paths.notesRecovery)
{}

QString RichTextSidecars::sidecarPath(const QUuid &id) const
{
    return m_folder + u'/' + Identifier::text(id) + QStringLiteral(".rtfd.bin");
}

QString RichTextSidecars::backupPath(const QUuid &id) const
{
    return sidecarPath(id) + QStringLiteral(".bak");
}

bool RichTextSidecars::holdsBytes(const QByteArray &data, const QUuid &id) const
{
    QFile file(sidecarPath(id));
    const QFileInfo info(file);
    if (!info.isFile() || info.size() != data.size())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (data.isEmpty())
        return true;
    if (uchar *mapped = file.map(0, data.size())) {
        const bool equal = std::memcmp(mapped, data.constData(), size_t(data.size())) == 0;
        file.unmap(mapped);
        return equal;
    }
    const QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError && bytes == data;
}

StoreResult<void> RichTextSidecars::write(const QUuid &id, const QByteArray &data)
{
    const QString sidecar = sidecarPath(id);
    if (QFileInfo::exists(sidecar)) {
        // Failures here are ignored: the atomic write below still replaces the sidecar.
        QFile::remove(backupPath(id));
        QFile::rename(sidecar, backupPath(id));
    }
    QDir().mkpath(m_folder);
    auto written = StoreFiles::writeFileAtomically(sidecar, data);
    if (!written)
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("RTFD sidecar write failed for %1: %2")
                   .arg(Identifier::text(id), privateHash(written.error().describe()));
    return written;
}

bool RichTextSidecars::remove(const QUuid &id)
{
    QFile::remove(backupPath(id));
    QFile sidecar(sidecarPath(id));
    if (!sidecar.exists() || sidecar.remove())
        return true;
    qCCritical(lcSaveLoad).noquote()
        << QStringLiteral("RTFD sidecar remove failed for %1: %2")
               .arg(Identifier::text(id), privateHash(sidecar.errorString()));
    return false;
}

StoreResult<void> RichTextSidecars::install(const QUuid &id, const QString &source)
{
    return StoreFiles::copyFileReplacingAtomically(source, sidecarPath(id));
}

RichTextSidecars::Listing RichTextSidecars::listing() const
{
    const std::optional<FileVersion> version = FileVersion::of(m_folder);
    if (version && m_folderIndex && m_folderIndex->version == *version)
        return m_folderIndex->listing;
    m_folderIndex.reset();
    Listing listing = listFolder(m_folder);
    if (version && hasSettled(*version) && FileVersion::of(m_folder) == version)
        m_folderIndex = FolderIndex{*version, listing};
    return listing;
}

RichTextSidecars::Listing RichTextSidecars::listFolder(const QString &path)
{
    Listing listing;
    const QFileInfo folder(path);
    if (!folder.exists()) {
        listing.m_ids.emplace(); // no folder yet: no note has a sidecar
        return listing;
    }
    const std::optional<QStringList> names = FolderEntries::names(path);
    if (!names)
        return listing; // every file is tried, as without a listing
    listing.m_ids.emplace();
    for (const QString &name : *names) {
        // "<ID>.rtfd.bin" or "<ID>.rtfd.bin.bak"; any other name after an ID only costs a try.
        if (const std::optional<QUuid> id = Identifier::parse(QStringView(name).left(36)))
            listing.m_ids->insert(*id);
    }
    return listing;
}

bool RichTextSidecars::folderMayHoldFilesOf(const QUuid &id) const
{
    const std::optional<FileVersion> version = FileVersion::of(m_folder);
    if (m_folderIndex && version == m_folderIndex->version)
        return m_folderIndex->listing.mayHoldFilesOf(id);
    // A folder that changed moments ago would be listed again for every note: its files are
    // tried instead.
    if (!version || !hasSettled(*version))
        return true;
    return listing().mayHoldFilesOf(id);
}

std::optional<QByteArray> RichTextSidecars::readSidecarOrBackup(const QUuid &id,
                                                                const Listing *listing) const
{
    if (listing ? !listing->mayHoldFilesOf(id) : !folderMayHoldFilesOf(id))
        return std::nullopt;
    if (auto bytes = readIfPossible(sidecarPath(id)))
        return bytes;
    return readIfPossible(backupPath(id));
}

std::optional<QByteArray> RichTextSidecars::loadWithFallbacks(const QUuid &id) const
{
    // Always tried: a listing that missed a file would load the fallback, and the next save would
    // write it over the note's own rich text.
    if (auto bytes = readIfPossible(sidecarPath(id)))
        return bytes;
    if (auto bytes = readIfPossible(backupPath(id))) {
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("materializeRichText: sidecar missing for %1; restored from .bak")
                   .arg(Identifier::text(id));
        return bytes;
    }
    if (auto bytes = inlineRichTextInFile(m_notesPath, m_notesFileIndex, id))
        return bytes;
    return inlineRichTextInFile(m_recoveryPath, m_recoveryFileIndex, id);
}

std::optional<QByteArray> RichTextSidecars::inlineRichTextInFile(
    const QString &path, std::optional<InlineRichTextIndex> &index, const QUuid &id)
{
    // Every window of a note without rich text asks; the file is read again only once it changed.
    const std::optional<FileVersion> version = FileVersion::of(path);
    if (version && index && index->version == *version && !index->ids.contains(id))
        return std::nullopt;
    const auto bytes = readIfPossible(path);
    if (!bytes)
        return std::nullopt;
    const std::optional<QJsonArray> notes = noteListHoldingRichText(*bytes);
    // Kept only for bytes that one unchanged version of the file gave.
    if (version && FileVersion::of(path) == version)
        index = InlineRichTextIndex{*version, notes ? idsWithInlineRichText(*notes) : QSet<QUuid>()};
    return notes ? richTextInNoteList(*notes, id) : std::nullopt;
}

std::optional<QString> RichTextSidecars::existingFile(const QUuid &id) const
{
    for (const QString &path : {sidecarPath(id), backupPath(id)}) {
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

std::optional<QByteArray> RichTextSidecars::inlineRichTextFromNotesFile(const QByteArray &fileBytes,
                                                                        const QUuid &id)
{
    const std::optional<QJsonArray> notes = noteListHoldingRichText(fileBytes);
    return notes ? richTextInNoteList(*notes, id) : std::nullopt;
}
