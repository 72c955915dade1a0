#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"

#include <QtCore/QUuid>

// A video or audio clip over the note; its bytes lie in the attachment file named by `id` and
// `fileExtension`.
struct FloatingVideo : PlacedFloatingObject
{
    // The clip's name as shown to the user.
    QString filename = QStringLiteral("Media");
    qint64 sizeBytes = 0;
    // 1 to 16 lower-case ASCII letters and digits.
    QString fileExtension = QStringLiteral("mov");
    double naturalWidth = 320;
    double naturalHeight = 180;
    // None: the text view's default width for the clip.
    std::optional<double> widthPoints;
    std::optional<QString> caption;
    Date addedAt;
    bool isAudioOnly = false;
    std::optional<QUuid> footnoteID;
    std::optional<QString> transcript;
    bool isOutlined = false;

    bool operator==(const FloatingVideo &other) const;

    // The clip with the reading rules applied, for clips made in code: a normalised extension,
    // a size of 0 or more, natural sizes, width and position in range.
    FloatingVideo sanitized() const;
};

template<> struct Json<FloatingVideo> : FloatingObjectRecord<FloatingVideo>
{};
