#pragma once

#include <QtCore/QMimeData>

// Clipboard and drag data whose file bytes are read only when a receiver asks for them, and
// only for a file of at most FileCopyWriter::largestFileDataBytes: clips may be hundreds of
// megabytes, and most receivers take the URL.
class MediaFileMimeData final : public QMimeData
{
    Q_OBJECT

public:
    // The bytes of `filePath` are offered under the type that `fileName` names.
    MediaFileMimeData(const QString &filePath, const QString &fileName);

    QString fileType() const { return m_fileType; }
    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override;

private:
    QString m_filePath;
    QString m_fileType;
};
