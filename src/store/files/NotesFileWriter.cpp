/*
 * Saves the notes file in at most two attempts and returns the outcome as a value. The encoder is
 * called inside each attempt, so a failed encoding is retried just like a failed write, and the
 * retry encodes afresh.
 */
#include "store/files/NotesFileWriter.h"

#include "model/values/Logging.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QFileInfo>

namespace {

StoreResult<void> encodeAndWrite(const NotesFileWriter::Encoder &encode, const QString &path)
{
    const StoreResult<QByteArray> bytes = encode();
    // Encoding ends before the write begins, so an encoder error leaves the file untouched.
    if (!bytes)
        return std::unexpected(bytes.error());
    return StoreFiles::writeFileAtomically(path, *bytes);
}

} // namespace

PrimarySaveOutcome DiskNotesFileWriter::save(const Encoder &encode,
                                             const NotesFileLocation &location,
                                             bool skipRecoveryCopy)
{
    // Starts out as success, so skipping the recovery copy leads straight to the write.
    StoreResult<void> first;
    // Copying an undecodable primary that could not be moved aside would destroy the good
    // recovery copy.
    if (!skipRecoveryCopy && QFileInfo::exists(location.notesPath))
        first = StoreFiles::writeRecoveryCopy(location.notesPath, location.recoveryPath);
    if (first)
        first = encodeAndWrite(encode, location.notesPath);
    if (first)
        return {true, std::nullopt};

    qCCritical(lcSaveLoad).noquote()
        << "saveNotes failed and will retry:" << privateHash(first.error().describe());
    // When only the recovery copy failed, this is the first attempt at the notes file itself.
    const StoreResult<void> retry = encodeAndWrite(encode, location.notesPath);
    if (retry)
        return {true, std::nullopt};
    qCCritical(lcSaveLoad).noquote()
        << "saveNotes retry failed:" << privateHash(retry.error().describe());
    return {false, retry.error()};
}
