#pragma once

#include "platform/process/PrivateTemporaryRoot.h"
#include "store/attachments/FileAttachmentSource.h"
#include "store/attachments/FolderAttachmentArchive.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class QWidget;

// The text view's side of folders dropped or pasted into a note: each folder is packed into a
// zip archive that goes in its place, the list is held against the note's free attachment
// slots, and each temporary archive is removed on whichever path its import ends. Lives as a
// child of the text view, so work still under way dies with the view; an archive that arrives
// after that is removed. Main thread.
class FolderAttachmentIntake : public QObject
{
public:
    // What the intake asks of the note around it: the import counter, the attachment count
    // and the alerts, which are worded above this layer.
    struct Editor
    {
        std::function<void(int delta)> adjustInFlightImports;
        std::function<int()> fileAttachmentCount;
        std::function<void(const QString &name, qint64 size, qint64 maximum)> showFileTooLarge;
        std::function<void(const QString &name)> showReadFailed;
        std::function<void(int existing, int adding)> showTooManyAttachments;
        // The note closed or its editor was replaced while the archive was made.
        std::function<void(std::optional<QUuid> noteID, const QString &name)>
            reportDetachedImportFailure;
    };
    // Hands one source to the file intake with the drop's placement; false when the intake
    // refused it or the user cancelled, and then the intake has cleaned it up.
    using StageOne = std::function<bool(const FileAttachmentSource &)>;

    FolderAttachmentIntake(QWidget *textView, Editor editor,
                           FolderAttachmentArchive::QueueSubmit queue, PrivateTemporaryRoot root);

    static bool containsFolder(const QStringList &paths);
    // Whether `textView` is still the editor of the note that `window` showed when an import
    // began.
    static bool isLiveEditor(const QPointer<QWidget> &window, const QWidget *textView);

    // Sources for `paths` in order, each folder replaced by its archive (a folder that could
    // not be archived is left out, the user already told why). `done` is not called when the
    // view stopped being its note's editor meanwhile; the archives are removed then.
    void packFolderSources(const QStringList &paths,
                           std::function<void(const FileAttachmentSources &)> done);
    // One folder's archive, or none after telling the user why.
    void archiveFolderForAttachment(const QString &folder,
                                    std::function<void(std::optional<QString>)> done);
    // Refuses the whole list when the note has too few free slots, else stages the sources in
    // order until one is refused. Temporary archives never handed on are removed.
    void stageAttachmentSources(const FileAttachmentSources &sources, const StageOne &stageOne);
    // The file intake's last step for a source: a temporary archive it did not hand to a copy
    // job is deleted with its archive folder.
    void removeUnstagedAttachmentSource(const FileAttachmentSource &source, bool handedOn) const;
    // Deletes the archive folder of a temporary source; the user's own files are never touched.
    void removeTemporarySource(const FileAttachmentSource &source) const;

private:
    class PackJob;

    QWidget *textView() const;

    Editor m_editor;
    FolderAttachmentArchive::QueueSubmit m_queue;
    PrivateTemporaryRoot m_root;
};
