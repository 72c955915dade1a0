/*
 * Lets the user choose a file, an image or a video and hands it to the note's attachment intake.
 * The panel is modal and the media checks may answer later, so the text view is held by QPointer
 * and resolved again through sameNoteTextView before anything is placed. Images and videos pass a
 * check and then finishChosenMedia, which places them or shows an alert, and they report through a
 * done callback. Plain files skip the check and return their result directly.
 */
#include "windows/insert/NoteInserts.h"

#include "editor/intake/AttachmentIntake.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/AttachmentPlacement.h"
#include "editor/textview/MirvoTextView.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/Scheduler.h"
#include "store/attachments/FileAttachmentSource.h"
#include "store/attachments/MediaStaging.h"
#include "windows/insert/InsertMediaChecks.h"
#include "windows/insert/InsertPanels.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QUrl>

namespace {

// Without intake services the answer is false and comes inside this call. Otherwise it comes from
// the inspector's callback, and when the NoteInserts object has gone by then it does not come at
// all, so a caller must not depend on being answered.
void inspectMedia(const QPointer<NoteInserts> &inserts, const MirvoTextView &textView,
                  const QString &path, bool audioOnly, std::function<void(bool)> answer)
{
    const std::shared_ptr<AttachmentIntakeServices> &services = textView.intakeServices();
    if (!services) {
        answer(false);
        return;
    }
    MediaStaging::inspect(services->mediaFileInspector(), path, audioOnly,
                          [inserts, answer = std::move(answer)](const MediaInspection &found) {
                              if (inserts)
                                  answer(found.isPlayable);
                          });
}

} // namespace

std::optional<QString> NoteInserts::chooseFileURL(const QString &prompt, const QString &message,
                                                  const std::optional<QString> &mimePrefix)
{
    // An empty remembered folder counts as none, and the panel then starts in the home folder.
    const std::optional<QString> remembered = m_defaults.value<QString>(pickerFolderKey);
    const FilePanelRequest request{prompt, message, mimePrefix,
                                   remembered && !remembered->isEmpty() ? *remembered
                                                                        : QDir::homePath()};
    // filePanel, when set, answers in place of the dialog and is given the same request.
    const std::optional<QString> chosen =
        filePanel
            ? filePanel(request)
            : InsertPanels::chooseFile(nullptr, prompt, message, mimePrefix, request.startFolder);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    // Remembered only after a choice, so cancelling keeps the earlier folder, but before the file
    // is checked, so an unusable file still moves it: /a/b/c.png stores /a/b.
    m_defaults.setValue(pickerFolderKey, QFileInfo(*chosen).absolutePath());
    return chosen;
}

// True means the intake accepted the file. A cancelled panel and a note that is no longer shown
// both give false, without an alert.
bool NoteInserts::insertChosenFile(const QUuid &noteID, MirvoTextView &textView)
{
    const QPointer<MirvoTextView> shown(&textView);
    const std::optional<QString> path =
        chooseFileURL(tr("Insert File"), tr("Choose a file to attach to this note."), std::nullopt);
    // A modal dialog runs an event loop in which the note can close, so the target is resolved
    // after it and not before.
    MirvoTextView *target = path ? sameNoteTextView(noteID, shown) : nullptr;
    return target && target->attachmentIntake().stageFileAttachments(
                         {*path, FileAttachmentSourceDisposition::Preserve}, {});
}

void NoteInserts::insertChosenImage(const QUuid &noteID, MirvoTextView &textView,
                                    std::function<void(bool)> done)
{
    const QPointer<MirvoTextView> shown(&textView);
    const std::optional<QString> chosen = chooseFileURL(
        tr("Insert Image"), tr("Choose an image to place in this note."), QStringLiteral("image/"));
    if (!chosen) {
        done(false);
        return;
    }
    // The file itself, not a link to it: the image intake takes no links.
    const QString canonical = QFileInfo(*chosen).canonicalFilePath();
    // canonicalFilePath() is empty when the file does not exist, as with a broken link; the chosen
    // path then goes to the check unchanged.
    const QString path = canonical.isEmpty() ? *chosen : canonical;
    isInsertableImageFile(path, [this, noteID, shown, path, done = std::move(done)](bool usable) {
        // finishChosenMedia calls the placing lambda before it returns, which is why the lambda
        // may hold path by reference, here and for videos below.
        finishChosenMedia(
            noteID, shown, usable, UnusableMedia::image,
            [&path](MirvoTextView &target) {
                // The image goes to the intake on data of its own, never by way of the
                // clipboard.
                QMimeData picked;
                picked.setUrls({QUrl::fromLocalFile(path)});
                return target.attachmentIntake().attachImageFromPasteboard(picked, std::nullopt);
            },
            done);
    });
}

void NoteInserts::insertChosenVideo(const QUuid &noteID, MirvoTextView &textView,
                                    std::function<void(bool)> done)
{
    const QPointer<MirvoTextView> shown(&textView);
    const std::optional<QString> path = chooseFileURL(
        tr("Insert Video"), tr("Choose a video to place in this note."), QStringLiteral("video/"));
    // The text view is tested as well, because the video check takes it by reference to reach its
    // intake services; the image check needs only the path.
    if (!path || !shown) {
        done(false);
        return;
    }
    isPlayableVideoFile(*shown, *path,
                        [this, noteID, shown, path = *path, done = std::move(done)](bool usable) {
                            finishChosenMedia(
                                noteID, shown, usable, UnusableMedia::video,
                                [&path](MirvoTextView &target) {
                                    return target.attachmentIntake().stageFileAttachments(
                                        {path, FileAttachmentSourceDisposition::Preserve}, {});
                                },
                                done);
                        });
}

// Shared end of the image and video paths, and each way out calls done once. A note that is no
// longer shown is tested first, so it gives false with no alert even for an unusable file. An
// unusable file brings the alert and false, and otherwise done gets what place returned.
void NoteInserts::finishChosenMedia(const QUuid &noteID, const QPointer<MirvoTextView> &shown,
                                    bool usable, UnusableMedia kind,
                                    const std::function<bool(MirvoTextView &)> &place,
                                    const std::function<void(bool)> &done)
{
    MirvoTextView *target = sameNoteTextView(noteID, shown);
    if (!target) {
        done(false);
        return;
    }
    if (!usable) {
        showUnusableMediaAlert(kind);
        done(false);
        return;
    }
    done(place(*target));
}

void NoteInserts::isInsertableImageFile(const QString &path, std::function<void(bool)> answer)
{
    if (!InsertMediaChecks::hasImageType(path)) {
        // Posted instead of called, so that a wrong type is not answered while the caller is still
        // inside this call.
        m_scheduler.post(this, [answer = std::move(answer)] { answer(false); });
        return;
    }
    // The check blocks on the file, so it runs on a pool thread. The continuation has this object
    // as its context: it runs in the object's thread, and not at all once the object is destroyed.
    QtConcurrent::run([path] {
        return InsertMediaChecks::isInsertableImage(path);
    }).then(this, [answer = std::move(answer)](bool usable) { answer(usable); });
}

void NoteInserts::isPlayableVideoFile(const MirvoTextView &textView, const QString &path,
                                      std::function<void(bool)> answer)
{
    isPlayableMediaFile(textView, path, false, std::move(answer));
}

void NoteInserts::isPlayableAudioFile(const MirvoTextView &textView, const QString &path,
                                      std::function<void(bool)> answer)
{
    isPlayableMediaFile(textView, path, true, std::move(answer));
}

// Tests the extension first and has the file inspected only when it fits. With audioOnly false an
// "mp3" is refused by its name alone, while an "mp4" goes on to the inspector, which decides
// whether it can be played.
void NoteInserts::isPlayableMediaFile(const MirvoTextView &textView, const QString &path,
                                      bool audioOnly, std::function<void(bool)> answer)
{
    if (!(audioOnly ? InsertMediaChecks::hasAudioExtension(path)
                    : InsertMediaChecks::hasVideoExtension(path))) {
        m_scheduler.post(this, [answer = std::move(answer)] { answer(false); });
        return;
    }
    inspectMedia(this, textView, path, audioOnly, std::move(answer));
}

void NoteInserts::showUnusableMediaAlert(UnusableMedia kind)
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.anchor = m_windows.alertAnchor();
    alert.buttons = {tr("OK")};
    // A kind other than image gets the video texts, so a new kind needs a branch of its own.
    if (kind == UnusableMedia::image) {
        alert.message = tr("Choose an image file");
        alert.informativeText = tr("The selected file could not be opened as an image.");
    } else {
        alert.message = tr("Choose a video file");
        alert.informativeText = tr("The selected file could not be opened as a playable video.");
    }
    m_windows.postAlert(alert);
}
