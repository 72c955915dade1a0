#pragma once

#include "model/values/Geometry.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/attachments/FileAttachmentSource.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <memory>
#include <optional>

class AttachmentIntakeServices;
class MirvoTextView;

// One file the intake accepted for a note, on its way into storage and onto the note as a
// floating file chip. It may outlive the editor that started it: the note id finds the
// editor that shows the note when the result returns.
struct FileAttachmentJob
{
    QUuid attachmentID;
    FileAttachmentSource source;
    // The stored file: "<ID>.<extension>" in the attachment store.
    QString destinationPath;
    // The source's size as the intake measured it; the stored copy must have exactly this.
    qint64 expectedSize = 0;
    // The source's file name: shown in alerts and stored as the chip's name.
    QString displayName;
    // When present, the chip's name is made unique among the note's files from it.
    std::optional<QString> uniqueNameBase;
    // Normalised.
    QString fileExtension;
    // The largest file this extension may store (a shrunk PDF is held to it again).
    qint64 perFileLimit = 0;
    std::optional<QUuid> noteID;
    QPointer<MirvoTextView> originatingView;
    // Text view coordinates; none places the chip at the default spot.
    std::optional<Point> dropPoint;
    std::shared_ptr<AttachmentIntakeServices> services;
    // Where the intake's temporaries live (folder archives, PDF sources).
    PrivateTemporaryRoot temporaryRoot{QString()};
};
