#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Geometry.h"

#include <QtCore/QByteArray>
#include <QtCore/QUuid>

// An image over the note. Its bytes lie in the attachment file named by `id` and
// `fileExtension`; only records written before that held them in `data`.
struct FloatingImage : PlacedFloatingObject
{
    // Legacy inline bytes; wins over the attachment file while present.
    std::optional<QByteArray> data;
    // Lower case, never empty, no dot or blank at either end.
    QString fileExtension = QStringLiteral("png");
    double naturalWidth = 100;
    double naturalHeight = 100;
    // The shown width as a fraction of the note's text width, used without widthPoints.
    double widthFraction = 0.4;
    std::optional<double> widthPoints;
    std::optional<QString> caption;
    bool isOutlined = false;
    double rotation = 0;
    bool isFlippedHorizontally = false;
    bool isFlippedVertically = false;
    // The shown part in unit coordinates of the source image, origin top-left.
    std::optional<Rect> cropRect;
    std::optional<QString> recognizedText;
    std::optional<QUuid> footnoteID;
    // On an image a new note received from the default images: the template's id.
    std::optional<QUuid> defaultTemplateSourceID;

    bool operator==(const FloatingImage &other) const;

    // The image with the reading rules applied, for images made in code: a clean extension,
    // sizes, width and position in range, a finite rotation and a crop inside the image.
    FloatingImage sanitized() const;

    // The name under which the image leaves the note when dragged out: its caption (or
    // "Image") cleaned to a plain file name, a dot and its normalised extension.
    QString exportFilename() const;
    // True while the image is an untouched copy of that default image.
    bool matchesDefaultTemplate(const FloatingImage &templateImage) const;
};

// Every key falls back to its default. An unreadable "data" or "caption" leaves that field
// empty and keeps the image: dropping it would let the orphan sweep delete its file.
template<> struct Json<FloatingImage> : FloatingObjectRecord<FloatingImage>
{};
