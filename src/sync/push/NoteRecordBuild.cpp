/*
 * Encodes notes on a pool thread and hands the results back through a future watcher that lives
 * with the receiver. The notes and the folder path move into the task, while the crypto is only
 * referenced.
 */
#include "sync/push/NoteRecordBuild.h"

#include "model/note/record/NoteRecord.h"
#include "sync/NoteCloudCodec.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>

namespace NoteRecordBuild {

QFuture<QList<Built>> buildOffMain(QList<NoteRecord> notes, NoteCrypto &crypto, QString stagingFolder,
                                   QObject *receiver, std::function<void(QList<Built>)> done)
{
    auto *watcher = new QFutureWatcher<QList<Built>>(receiver);
    // Connected before setFuture, so that even a build that ends at once is reported.
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver,
                     [watcher, done = std::move(done)] {
                         // deleteLater waits for the event loop, so the watcher is still there to
                         // give its result.
                         watcher->deleteLater();
                         done(watcher->result());
                     });
    QFuture<QList<Built>> build = QtConcurrent::run(
        [notes = std::move(notes), &crypto, stagingFolder = std::move(stagingFolder)] {
            QList<Built> built;
            built.reserve(notes.size());
            for (const NoteRecord &note : notes) {
                auto record = NoteCloudCodec::encodeNote(note, crypto, stagingFolder);
                // A note that fails keeps its place with an error, so the list matches the notes
                // in number and order.
                if (record)
                    built.append({note.id, std::move(*record), {}});
                else
                    built.append({note.id, std::nullopt, record.error().message});
            }
            return built;
        });
    watcher->setFuture(build);
    return build;
}

} // namespace NoteRecordBuild
