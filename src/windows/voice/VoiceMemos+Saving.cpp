/*
 * Settles where a finished recording ends up: in the note's attachments, at a place the user
 * picks, in the rescue folder, or deleted. saveVoiceMemo checks the note and the sizes, renames
 * the file, adds an audio object to the note's record and may start a transcript. Refusals and
 * failures that leave a file go to offerToKeepVoiceMemo, whose alert is answered in
 * answerVoiceMemoOffer. Files under question are listed in offeredFiles of the voice state, from
 * which rescueOfferedVoiceMemos moves them at the end. While the quitting flag is set, a file is
 * rescued without a question.
 */
#include "windows/voice/VoiceMemos.h"

#include "model/note/record/NoteRecord.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/values/Logging.h"
#include "objects/hosting/FloatingInsertionOrigin.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/media/FfmpegMediaTool.h"
#include "platform/speech/SpeechFileTranscription.h"
#include "platform/speech/SpeechModule.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NoteListUpdates.h"
#include "windows/voice/VoiceCaptureState.h"
#include "windows/voice/VoiceMemoRescue.h"
#include "windows/voice/VoiceMemoRules.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSaveFile>
#include <QtWidgets/QFileDialog>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString diskSpaceText()
{
    return VoiceMemos::tr(
        "Mirvo couldn't save a copy into its storage. Check that your disk has free space.");
}

QString couldNotSaveTitle()
{
    return VoiceMemos::tr("Couldn't save the voice memo");
}

// std::clamp would hand NaN back, as comparisons with it are false, so non-finite values become 0
// first. A finite 2,500,000 is cut to 1,000,000.
double clampedCoordinate(double value)
{
    return std::isfinite(value) ? std::clamp(value, -1'000'000.0, 1'000'000.0) : 0.0;
}

} // namespace

QString VoiceMemos::voiceMemoFileName() const
{
    return VoiceMemoRules::memoName(m_scheduler.clock().now().toQDateTime());
}

qint64 VoiceMemos::voiceMemoFileSize(const QString &path)
{
    const QFileInfo file(path);
    // A missing file counts as 0 bytes, which the size rules then refuse as empty.
    return file.exists() ? std::max<qint64>(file.size(), 0) : 0;
}

// The checks come before the file is touched: until the rename succeeds the recording stays at
// `path`, so a refusal can still offer it to the user.
void VoiceMemos::saveVoiceMemo(const QString &path, const QUuid &noteID)
{
    const QString name = voiceMemoFileName();
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note) {
        offerToKeepVoiceMemo(path, name, couldNotSaveTitle(), tr("This note no longer exists"));
        return;
    }
    // Its content is sealed: nothing may be added to it unseen.
    if (m_windows.isNoteSealed(noteID)) {
        offerToKeepVoiceMemo(path, name, couldNotSaveTitle(),
                             tr("This note is locked. Unlock it to add recordings to it."));
        return;
    }
    const qint64 size = voiceMemoFileSize(path);
    const qint64 total = m_store.storageFootprintBytes(*note);
    if (const std::optional<VoiceMemoRules::Refusal> refusal =
            VoiceMemoRules::refusal(size, total)) {
        presentVoiceMemoLimitAlert(path, name, *refusal, size, total);
        return;
    }

    // The id names the stored file and also identifies the object in the note; the transcript
    // later finds its object by it.
    const QUuid attachmentID = QUuid::createUuid();
    // The suffix is lowered, so "M4A" becomes "m4a", and a recording without one is stored as m4a.
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString extension = suffix.isEmpty() ? QStringLiteral("m4a") : suffix;
    const QString folder = m_store.paths().attachments;
    const QString destination =
        QDir(folder).filePath(attachmentID.toString(QUuid::WithoutBraces).toUpper() + u'.' +
                              NoteStore::sanitizedFileExtension(extension));
    // The staging folder lies beside the attachments: one rename, never a copy.
    errno = 0;
    // The steps short-circuit: a failed mkpath or remove skips the rename and counts as a failed
    // move. Unlike QFile::rename, std::rename does not fall back to copying, so a move across file
    // systems fails here and the user is asked.
    const bool moved = QDir().mkpath(folder) &&
                       (!QFileInfo::exists(destination) || QFile::remove(destination)) &&
                       std::rename(QFile::encodeName(path).constData(),
                                   QFile::encodeName(destination).constData()) == 0;
    if (!moved) {
        // errno was cleared before the steps, so 0 means that a step failed without setting it,
        // and the text for EIO is shown. Without the clearing, an older, unrelated error could
        // appear in the message.
        const QString error = QString::fromLocal8Bit(std::strerror(errno ? errno : EIO));
        offerToKeepVoiceMemo(
            path, name, couldNotSaveTitle(),
            tr("Mirvo recorded your audio but couldn't move it into the note's attachments. "
               "Please check that your disk has free space.") +
                QStringLiteral("\n\n") + tr("Error: %1").arg(error));
        return;
    }

    const Size objectSize{VoiceMemoRules::objectWidth, VoiceMemoRules::objectHeight};
    const MirvoTextView *textView = m_windows.liveTextView(noteID);
    // Without a live text view there is no insertion point to ask for, so the object goes to 40,
    // 40.
    const Point origin =
        textView ? FloatingObjectsShared::insertionOrigin(*textView, objectSize) : Point{40, 40};
    FloatingVideo memo;
    memo.id = attachmentID;
    memo.filename = name;
    memo.sizeBytes = size;
    memo.fileExtension = normalizedAttachmentExtension(extension);
    memo.naturalWidth = objectSize.width;
    memo.naturalHeight = objectSize.height;
    memo.x = clampedCoordinate(origin.x);
    memo.y = clampedCoordinate(origin.y);
    memo.addedAt = m_scheduler.clock().now();
    memo.isAudioOnly = true;
    // What was typed meanwhile reaches the record first: the window takes the record back.
    m_windows.room<NoteFlush>().flushEditorContent(noteID);
    // The list is read again after the flush. The copy taken at the top may lack what the flush
    // has just written, and saving from it would undo that.
    QList<FloatingVideo> videos;
    if (const std::optional<NoteRecord> current = m_store.noteByID(noteID))
        videos = current->floatingVideos;
    videos.append(memo);
    NoteListUpdates::persistFloatingVideos(m_store, noteID, videos);
    qCInfo(lcWindows) << "voice memo saved into its note";
    m_windows.announce(tr("Voice recording saved"));
    // Without a speech model for the user's language memos keep no transcript.
    if (voice().transcriber || SpeechModule::hasLanguageForUser())
        transcribeVoiceMemo(destination, noteID, attachmentID);
}

// An empty recording leaves nothing to keep, so its file is deleted and the failure only reported.
// The other two reasons keep the file and ask where it should go.
void VoiceMemos::presentVoiceMemoLimitAlert(const QString &path, const QString &memoName,
                                            VoiceMemoRules::Refusal reason, qint64 size,
                                            qint64 noteTotal)
{
    switch (reason) {
    case VoiceMemoRules::Refusal::empty: {
        QFile::remove(path);
        AlertRequest alert;
        alert.style = AlertRequest::Style::Warning;
        alert.message = couldNotSaveTitle();
        alert.informativeText = diskSpaceText();
        alert.buttons = {tr("OK")};
        m_windows.postAlert(alert);
        return;
    }
    case VoiceMemoRules::Refusal::tooLarge:
        offerToKeepVoiceMemo(path, memoName, tr("File is too large"),
                             VoiceMemoRules::tooLargeMessage(memoName, size));
        return;
    case VoiceMemoRules::Refusal::noteLimit:
        offerToKeepVoiceMemo(path, memoName, tr("Note size limit reached"),
                             VoiceMemoRules::noteLimitMessage(memoName, size, noteTotal));
        return;
    }
}

void VoiceMemos::offerToKeepVoiceMemo(const QString &path, const QString &suggestedName,
                                      const QString &title, const QString &message)
{
    // A file that is gone needs no question, which also ends the chain of repeated ones.
    if (!QFileInfo::exists(path))
        return;
    VoiceCaptureState &state = voice();
    // stopVoiceCaptureForQuit sets this flag while it stops the recording; the memo then goes to
    // the rescue folder instead of waiting for an answer.
    if (state.quitting) {
        rescueVoiceMemo(path, suggestedName);
        return;
    }
    // Entered before the alert is posted and taken out when it is answered, so what is still
    // listed at the end of the process is what rescueOfferedVoiceMemos has to move.
    state.offeredFiles.insert(path, suggestedName);
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = title;
    alert.informativeText = message;
    alert.buttons = {tr("Save As…"), tr("Delete")};
    // The answer may come after this object is gone, hence the QPointer and the copied strings.
    alert.finished = [self = QPointer(this), path, suggestedName, title, message](int buttonIndex) {
        if (self)
            self->answerVoiceMemoOffer(path, suggestedName, title, message, buttonIndex);
    };
    m_windows.postAlert(alert);
}

// The indexes follow the button order in offerToKeepVoiceMemo: 0 is "Save As…", 1 is "Delete", and
// other values mean that the alert closed without a choice. Reordering the buttons there without
// changing the tests here would delete a file the user meant to save.
void VoiceMemos::answerVoiceMemoOffer(const QString &path, const QString &suggestedName,
                                      const QString &title, const QString &message, int buttonIndex)
{
    VoiceCaptureState &state = voice();
    state.offeredFiles.remove(path);
    // The file can vanish while the alert is open; then there is nothing left to decide.
    if (!QFileInfo::exists(path))
        return;
    if (buttonIndex == 1) {
        QFile::remove(path);
        return;
    }
    if (buttonIndex == 0) {
        const std::optional<QString> destination = voiceMemoSavePanel
                                                       ? voiceMemoSavePanel(suggestedName)
                                                       : [&]() -> std::optional<QString> {
            const QString chosen = QFileDialog::getSaveFileName(
                nullptr, tr("Save Voice Memo"), QDir::home().filePath(suggestedName));
            return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
        }();
        if (destination && saveVoiceMemoCopy(path, *destination))
            return;
        if (destination) {
            AlertRequest failed;
            failed.style = AlertRequest::Style::Warning;
            failed.message = couldNotSaveTitle();
            failed.informativeText = diskSpaceText();
            failed.buttons = {tr("OK")};
            failed.finished = [self = QPointer(this), path, suggestedName, title, message](int) {
                if (self)
                    self->offerToKeepVoiceMemo(path, suggestedName, title, message);
            };
            // While the failure alert is open the file is undecided again, so it returns to the
            // list and can still be rescued at the end of the process. Closing that alert repeats
            // the original question.
            state.offeredFiles.insert(path, suggestedName);
            m_windows.postAlert(failed);
            return;
        }
    }
    // Cancelled, or closed without an answer: the question comes back.
    offerToKeepVoiceMemo(path, suggestedName, title, message);
}

bool VoiceMemos::saveVoiceMemoCopy(const QString &path, const QString &destination)
{
    // Whatever stood there is replaced whole or not at all.
    QFile source(path);
    QSaveFile target(destination);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    // Copies 1,048,576 bytes at a time, so a memo of 2.5 MiB takes three rounds. An empty chunk
    // before the end means a read error, and a short write can mean a full disk; either way the
    // temporary file is dropped and the destination keeps its old content.
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    source.close();
    // The order matters: the recording is removed only once commit() has put the copy in place, so
    // a failed commit leaves the original to be offered again.
    return target.commit() && QFile::remove(path);
}

void VoiceMemos::transcribeVoiceMemo(const QString &storedPath, const QUuid &noteID,
                                     const QUuid &attachmentID)
{
    // Asked before the work starts and again when the text arrives, as the note, the object or the
    // file can disappear in between.
    const auto stillThere = [this, storedPath, noteID, attachmentID] {
        const std::optional<NoteRecord> note = m_store.noteByID(noteID);
        return note && QFileInfo::exists(storedPath) &&
               std::ranges::any_of(note->floatingVideos, [&](const FloatingVideo &video) {
                   return video.id == attachmentID;
               });
    };
    if (!stillThere())
        return;
    VoiceCaptureState &state = voice();
    // The default is stored in the voice state, so later memos use the same one.
    if (!state.transcriber)
        state.transcriber = defaultVoiceMemoTranscriber();
    state.transcriber(
        storedPath,
        [self = QPointer(this), noteID, attachmentID,
         stillThere](std::expected<QString, SpeechTranscriptionService::TranscriptionError> text) {
            // A failure leaves the memo without a transcript.
            if (!text)
                qCWarning(lcWindows) << "voice memo transcript failed:"
                                     << SpeechTranscriptionService::describe(text.error());
            // `self` has to be tested first: stillThere uses the plain `this` and may run only
            // while the object lives.
            if (!self || !text || !stillThere())
                return;
            const QString trimmed = text->trimmed();
            if (trimmed.isEmpty()) {
                qCInfo(lcWindows) << "voice memo transcript is empty";
                return;
            }
            // stillThere() has just found the note, so the dereference holds. The list is read
            // anew, which keeps objects added or moved during the transcription.
            QList<FloatingVideo> videos = self->m_store.noteByID(noteID)->floatingVideos;
            for (FloatingVideo &video : videos)
                if (video.id == attachmentID)
                    video.transcript = trimmed;
            NoteListUpdates::persistFloatingVideos(self->m_store, noteID, videos);
            qCInfo(lcWindows) << "voice memo transcript stored";
        });
}

void VoiceMemos::stopVoiceCaptureForQuit()
{
    if (!m_voice)
        return;
    VoiceCaptureState &state = *m_voice;
    // Saving runs inside the stop call, so a memo that cannot join its note meets the flag in
    // offerToKeepVoiceMemo. Once the flag drops, later offers ask the user again.
    state.quitting = true;
    stopAllVoiceCapture();
    state.quitting = false;
}

void VoiceMemos::rescueVoiceMemo(const QString &path, const QString &name)
{
    if (VoiceMemoRescue::keep(path, voiceMemoRescueFolder, name))
        qCInfo(lcWindows) << "voice memo kept for the next launch";
    else
        qCWarning(lcWindows) << "a voice memo could not be kept for the next launch";
}

void VoiceMemos::rescueOfferedVoiceMemos()
{
    if (!m_voice)
        return;
    const QString rescueFolder = QFileInfo(voiceMemoRescueFolder).absoluteFilePath();
    // The list is emptied before the files are moved, so a second call does not handle them again.
    const QHash<QString, QString> offered = std::exchange(m_voice->offeredFiles, {});
    // Memos offered from the rescue folder stay there untouched. Passing one to keep() would find
    // its name taken by the file itself and rename it to "… (2)".
    for (auto it = offered.cbegin(); it != offered.cend(); ++it)
        if (QFileInfo::exists(it.key()) && QFileInfo(it.key()).absolutePath() != rescueFolder)
            rescueVoiceMemo(it.key(), it.value());
}

void VoiceMemos::offerRescuedVoiceMemos()
{
    // Each memo gets its own question and stays in the rescue folder until it is answered, so one
    // left unanswered is found again at the next launch.
    for (const QString &path : VoiceMemoRescue::waiting(voiceMemoRescueFolder))
        offerToKeepVoiceMemo(path, QFileInfo(path).fileName(), couldNotSaveTitle(),
                             tr("Mirvo ended before this voice memo could be saved into its "
                                "note. Save it somewhere, or delete it."));
}

VoiceMemos::VoiceMemoTranscriber VoiceMemos::defaultVoiceMemoTranscriber()
{
    // The transcription is a child of this object, and the returned function holds just a QPointer
    // to it. Once it is deleted, a call does nothing and `answer` is not called.
    const QPointer<SpeechFileTranscription> transcription =
        new SpeechFileTranscription(SpeechModule::createTranscriptionService(),
                                    std::make_unique<FfmpegMediaTool>(m_scheduler), this);
    return [transcription](const QString &path, SpeechTranscriptionService::FileAnswer answer) {
        if (transcription)
            transcription->transcribeFile(path, std::move(answer));
    };
}
