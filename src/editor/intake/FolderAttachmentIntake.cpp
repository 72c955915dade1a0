/*
 * Turns a mixed list of files and folders into attachment sources, zipping each folder into a
 * temporary archive, and feeds such sources to a staging callback. A PackJob handles the folders
 * one after another and delivers the list only if the text view is still the live editor. Sources
 * marked RemoveAfterStaging carry an archive that somebody has to delete, so each refusal or
 * teardown below has to account for the ones not yet handed on. Counting and alerts go through the
 * Editor callbacks.
 */
#include "editor/intake/FolderAttachmentIntake.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/media/AttachmentLimits.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace FolderArchive = FolderAttachmentArchive;

static void removeArchiveOfSource(const FileAttachmentSource &source,
                                  const PrivateTemporaryRoot &root)
{
    // Sources marked Preserve are passed over, so callers can send a whole mixed list through
    // here.
    if (source.disposition == FileAttachmentSourceDisposition::RemoveAfterStaging)
        FolderArchive::removeTemporaryArchive(source.path, root);
}

// One packing of a dropped or pasted list. A child of the intake: when the view goes, the
// archives it has gathered so far go with it.
class FolderAttachmentIntake::PackJob : public QObject
{
public:
    PackJob(FolderAttachmentIntake *intake, QStringList paths,
            std::function<void(const FileAttachmentSources &)> done)
        : QObject(intake), m_intake(intake), m_root(intake->m_root),
          m_window(intake->textView()->window()), m_paths(std::move(paths)), m_done(std::move(done))
    {}

    // Runs as the intake's QObject part deletes its children, after its members are gone: it
    // touches only its own.
    ~PackJob() override { removeArchives(std::exchange(m_sources, {})); }

    // Takes plain files in a loop and returns at the first folder; the archive callback then calls
    // next() again, with m_next already past that folder. For "a.txt", a folder and "b.txt", the
    // first call appends a.txt and starts the archive, and the second appends b.txt and finishes,
    // which keeps the order of the paths.
    void next()
    {
        while (m_next < m_paths.size()) {
            const QString path = m_paths.at(m_next++);
            if (!QFileInfo(path).isDir()) {
                m_sources.append({path, FileAttachmentSourceDisposition::Preserve});
                continue;
            }
            // The job can be deleted while the archive is being made, so the callback holds a
            // guarded pointer instead of a bare one.
            QPointer<PackJob> self(this);
            m_intake->archiveFolderForAttachment(
                path, [self](const std::optional<QString> &archive) {
                    if (!self)
                        return;
                    if (archive)
                        self->m_sources.append(
                            {*archive, FileAttachmentSourceDisposition::RemoveAfterStaging});
                    self->next();
                });
            return;
        }
        finish();
    }

private:
    void finish()
    {
        // Emptying the member first leaves nothing for the destructor to delete: once m_done has
        // the list, its archives belong to the receiver.
        const FileAttachmentSources sources = std::exchange(m_sources, {});
        if (isLiveEditor(m_window, m_intake->textView()))
            m_done(sources);
        else
            removeArchives(sources);
        // Deferred because next(), and perhaps the archive callback that called it, is still on
        // the stack.
        deleteLater();
    }

    void removeArchives(const FileAttachmentSources &sources) const
    {
        for (const FileAttachmentSource &source : sources)
            removeArchiveOfSource(source, m_root);
    }

    FolderAttachmentIntake *m_intake;
    // A copy, because the destructor still needs the root when the intake's own member is already
    // destroyed.
    PrivateTemporaryRoot m_root;
    QPointer<QWidget> m_window;
    QStringList m_paths;
    qsizetype m_next = 0;
    FileAttachmentSources m_sources;
    std::function<void(const FileAttachmentSources &)> m_done;
};

FolderAttachmentIntake::FolderAttachmentIntake(QWidget *textView, Editor editor,
                                               FolderArchive::QueueSubmit queue,
                                               PrivateTemporaryRoot root)
    : QObject(textView), m_editor(std::move(editor)), m_queue(std::move(queue)),
      m_root(std::move(root))
{}

QWidget *FolderAttachmentIntake::textView() const
{
    // The constructor accepts only a QWidget as parent, so the cast holds as long as the intake is
    // not given another parent.
    return static_cast<QWidget *>(parent());
}

bool FolderAttachmentIntake::containsFolder(const QStringList &paths)
{
    return std::ranges::any_of(paths, [](const QString &path) { return QFileInfo(path).isDir(); });
}

bool FolderAttachmentIntake::isLiveEditor(const QPointer<QWidget> &window, const QWidget *textView)
{
    // The guarded pointer is null once the window is destroyed, and a view moved into another
    // window fails the comparison.
    if (!window || !textView || textView->window() != window)
        return false;
    const NoteWindowHost *noteWindow = NoteWindowHost::of(window);
    const std::optional<QUuid> noteID = noteWindow ? noteWindow->hostedNoteID() : std::nullopt;
    // Without a hosted note there is no registered editor to compare with, so still sitting in the
    // same window is enough.
    if (!noteID)
        return true;
    NoteWindowServices *manager = noteWindow->services();
    // An editor that was replaced may still sit in the window, so the view must also be the one
    // registered for the note.
    return manager && manager->noteTextView(*noteID) == textView;
}

// With no folder in the list, `done` runs before this returns. The job needs no owner here: it is
// a child of the intake and deletes itself after finishing.
void FolderAttachmentIntake::packFolderSources(
    const QStringList &paths, std::function<void(const FileAttachmentSources &)> done)
{
    (new PackJob(this, paths, std::move(done)))->next();
}

void FolderAttachmentIntake::archiveFolderForAttachment(
    const QString &folder, std::function<void(std::optional<QString>)> done)
{
    // Remembered now, because the callback has to compare against the window the import started
    // in.
    const QPointer<QWidget> window = textView()->window();
    // Each branch of the callback falls through to the matching -1, so a failed or detached import
    // does not leave the count raised.
    m_editor.adjustInFlightImports(+1);
    FolderArchive::create(
        folder, m_root, FolderArchive::noteMaximumBytes, m_queue, this,
        [this, window, folder, done = std::move(done)](FolderArchive::Result result) {
            // cleanPath drops a trailing slash, which would make fileName() empty: "/a/Photos/"
            // gives "Photos".
            const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
            std::optional<QString> archive;
            if (isLiveEditor(window, textView())) {
                if (result)
                    archive = *result;
                else if (result.error().kind == FolderArchive::ArchiveError::Kind::TooLarge)
                    m_editor.showFileTooLarge(name, result.error().size,
                                              FolderArchive::noteMaximumBytes);
                else
                    m_editor.showReadFailed(name);
            } else if (result) {
                // The editor that wanted the archive is no longer live, so it is deleted here and
                // `done` receives none.
                FolderArchive::removeTemporaryArchive(*result, m_root);
                const NoteWindowHost *noteWindow = NoteWindowHost::of(window);
                m_editor.reportDetachedImportFailure(
                    noteWindow ? noteWindow->hostedNoteID() : std::nullopt, name);
            }
            // Lowered before `done`, which may start the next folder and raise the count for that
            // one.
            m_editor.adjustInFlightImports(-1);
            done(archive);
        });
}

void FolderAttachmentIntake::stageAttachmentSources(const FileAttachmentSources &sources,
                                                    const StageOne &stageOne)
{
    const int existing = m_editor.fileAttachmentCount();
    // Stays at zero even if the note already holds more files than the maximum.
    const int freeSlots = std::max(0, AttachmentLimits::maximumFileAttachments - existing);
    // All or nothing: with three free slots and four sources, none is staged and the archives of
    // all four are deleted.
    if (sources.size() > freeSlots) {
        for (const FileAttachmentSource &source : sources)
            removeTemporarySource(source);
        m_editor.showTooManyAttachments(existing, int(sources.size()));
        return;
    }
    for (qsizetype index = 0; index < sources.size(); ++index) {
        if (stageOne(sources.at(index)))
            continue;
        // The refused source was already cleaned up by the intake, so removal starts after it: if
        // index 1 of four is refused, 2 and 3 are removed and 0 stays staged.
        for (qsizetype later = index + 1; later < sources.size(); ++later)
            removeTemporarySource(sources.at(later));
        return;
    }
}

void FolderAttachmentIntake::removeUnstagedAttachmentSource(const FileAttachmentSource &source,
                                                            bool handedOn) const
{
    // Once handed on, the archive is still needed by the copy job, and deleting it here would take
    // away what that job reads.
    if (source.disposition != FileAttachmentSourceDisposition::RemoveAfterStaging || handedOn)
        return;
    QFile::remove(source.path);
    removeTemporarySource(source);
}

void FolderAttachmentIntake::removeTemporarySource(const FileAttachmentSource &source) const
{
    removeArchiveOfSource(source, m_root);
}
