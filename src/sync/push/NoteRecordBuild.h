#pragma once

#include "sync/CloudRecord.h"

#include <QtCore/QFuture>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>

class NoteCrypto;
class QObject;
struct NoteRecord;

// The records of a push's notes, built on the thread pool: their JSON and the payload files
// written into the staging folder take a while for many notes, and the user's typing must not
// wait for them. The codec is pure and the crypto guards its key cache, so nothing else is
// shared. `done` runs on the receiver's thread, never once the receiver is gone; whoever lends
// the crypto waits for the returned build before letting it go.
namespace NoteRecordBuild {

struct Built
{
    QUuid noteID;
    std::optional<CloudRecord> record; // nothing: it could not be built (`error` says why)
    QString error;
};

QFuture<QList<Built>> buildOffMain(QList<NoteRecord> notes, NoteCrypto &crypto, QString stagingFolder,
                                   QObject *receiver, std::function<void(QList<Built>)> done);

} // namespace NoteRecordBuild
