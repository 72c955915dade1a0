#pragma once

#include "model/objects/FloatingChecklist.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/FloatingTextBox.h"
#include "model/tables/FloatingTable.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <functional>
#include <optional>

// The floating objects every new note receives, kept in the preferences as one JSON object
// of ten lists.
struct DefaultFloatingObjectSet
{
    static constexpr int objectLimitPerKind = 5;

    QList<FloatingChecklist> checklists;
    QList<FloatingTable> tables;
    QList<FloatingCodeBlock> codeBlocks;
    QList<FloatingTextBox> textBoxes;
    QList<FloatingShape> shapes;
    QList<FloatingDivider> dividers;
    QList<FloatingNoteReference> noteReferences;
    QList<FloatingFolderShortcut> folderShortcuts;
    QList<FloatingLinkPreview> linkPreviews;
    QList<FloatingFileAttachment> fileAttachments;

    // Each key on its own: a list that is not an array of readable records is empty.
    static DefaultFloatingObjectSet fromJson(const QJsonObject &object);
    // All ten keys, empty lists included.
    QJsonObject toJson() const;

    // Per kind: the first `limit` objects of distinct identifiers, footnote links cleared.
    DefaultFloatingObjectSet sanitized(int limit) const;
    // What a new note receives: sanitised to `objectLimitPerKind`, every identifier renewed (items,
    // columns and rows included); file attachments are left out, the store copies their files.
    DefaultFloatingObjectSet freshCopyForNewNote() const;
    bool isEmpty() const;

    bool operator==(const DefaultFloatingObjectSet &other) const = default;
};

// The images every new note receives, kept in the preferences beside the set as a list of image
// records.
inline constexpr int defaultImagesLimit = 3;
inline constexpr qint64 defaultImagesByteLimit = 20'000'000;

// Where the stored file of an image lies, from its identifier and file extension.
using StoredImagePath = std::function<QString(const QUuid &id, const QString &fileExtension)>;

// The readable images of the stored list; an element that is not an image is skipped.
QList<FloatingImage> defaultFloatingImagesFromJson(const QJsonArray &stored);
QJsonArray defaultFloatingImagesToJson(const QList<FloatingImage> &images);
// The first `limit` images of distinct identifiers, footnote links cleared.
QList<FloatingImage> sanitizedDefaultFloatingImages(const QList<FloatingImage> &images, int limit);
// Inline bytes, else the size of the stored file (0 when it cannot be read).
qint64 defaultImagesTotalBytes(const QList<FloatingImage> &images,
                               const StoredImagePath &storedPath);
// Why an image of `addedBytes` may not join the default images, or nothing when it may.
std::optional<QString> defaultImagesAdditionMessage(const QList<FloatingImage> &images,
                                                    qint64 addedBytes,
                                                    const StoredImagePath &storedPath);
