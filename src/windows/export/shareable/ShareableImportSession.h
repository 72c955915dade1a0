#pragma once

#include "model/export/shareable/ShareableNoteBundle.h"
#include "model/values/Geometry.h"
#include "windows/export/shareable/ShareableImportResult.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

class MediaFileInspector;
class NoteStore;
class ShareablePackageReader;

// One import of a shared note file into the store, from the package check to the inserted
// notes. Attachments are taken in one after another on a worker; everything else runs on the
// main thread. Until every note is in the store, a failure removes the files it copied, so an
// import brings all of its notes or none. The session deletes itself once `done` has run.
class ShareableImportSession : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        QPointer<NoteStore> store;
        std::shared_ptr<const MediaFileInspector> inspector;
        // The visible frame (y up) of the screen under the pointer, asked when placing.
        std::function<std::optional<Rect>()> visibleFrame;
    };
    using Completion = std::function<void(const ShareableImportResult &)>;

    static void start(const QString &packagePath, Services services, Completion done,
                      QObject *parent);

private:
    ShareableImportSession(Services services, Completion done, QObject *parent);

    // The checks and the reading of the manifest; none when the import goes on.
    std::optional<ShareableImportResult> open(const QString &packagePath);
    std::optional<ShareableImportResult> checkAttachmentSizes() const;
    std::optional<ShareableImportResult> refusedByStore() const;
    // Takes in the attachments one by one, then the notes.
    void takeNextAttachment();
    // The private folder in the data folder that copies wait in until they are tested.
    std::optional<ShareableImportResult> prepareStaging();
    void finishNotes();
    void finish(const ShareableImportResult &result);

    Services m_services;
    Completion m_done;
    std::shared_ptr<const ShareablePackageReader> m_package;
    ShareableNoteBundle m_bundle;
    QHash<QUuid, ShareableNoteBundle::Entry> m_entriesByID;
    QHash<QUuid, QString> m_declaredExtensions;
    QHash<QUuid, ShareableNoteBundle::Kind> m_kinds;
    QList<std::pair<QUuid, ShareableNoteBundle::Kind>> m_pending;
    QHash<QUuid, QUuid> m_attachmentIDs;
    QString m_stagingFolder;
    QStringList m_copiedFiles;
    int m_leftOutCount = 0;
    bool m_committed = false;
};
