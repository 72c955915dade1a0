#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// Copies of images that have no attachment file, made so the preview panel can show them: in
// the folder "mirvo-image-preview" of the program's private temporary root (0700), each file
// "<image id>.<extension>", made new (never over an existing file) and 0600. A copy is removed
// when its preview closes; the launch sweeps what a crash left.
class PreviewImageCopies
{
public:
    static constexpr auto folderName = "mirvo-image-preview";

    explicit PreviewImageCopies(QString root);

    // The copy's path; none without data, or when the folder or the file could not be made.
    std::optional<QString> write(const QUuid &imageID, const QString &fileExtension,
                                 const QByteArray &data) const;
    // The path a copy of the image has, whether or not it exists.
    QString pathFor(const QUuid &imageID, const QString &fileExtension) const;
    // Removes a copy made here; a path outside the folder is left alone.
    void remove(const QString &path) const;

    // "png", "jpg", "jpeg", "gif", "heic", "tiff" and "webp" stay (lowercased); others are "png".
    static QString keptExtension(const QString &fileExtension);

private:
    QString folder() const;

    QString m_root;
};
