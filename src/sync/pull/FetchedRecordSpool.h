#pragma once

#include "sync/CloudRecord.h"

#include <QtCore/QString>
#include <memory>
#include <optional>

class QFile;

// Records a pull has fetched, kept in a private file (0600) until the merge reads them back
// one at a time, so that a pull of many notes holds in memory only where each one lies. The
// file goes with the spool.
class FetchedRecordSpool
{
public:
    struct Place
    {
        qint64 offset = 0;
        qint64 length = 0;
    };

    // A new file in `folder`; nothing when it cannot be made.
    static std::unique_ptr<FetchedRecordSpool> create(const QString &folder);
    ~FetchedRecordSpool();

    // Where the record now lies; nothing when it could not be written.
    std::optional<Place> keep(const CloudRecord &record);
    // Nothing when the file cannot give back what `keep` wrote there.
    std::optional<CloudRecord> read(Place place);

private:
    FetchedRecordSpool(QString path, std::unique_ptr<QFile> file);
    QString m_path;
    std::unique_ptr<QFile> m_file;
    qint64 m_end = 0;
};
