#pragma once

#include "editor/clipboard/PastedSidecars.h"
#include "editor/intake/PastedSidecarStore.h"
#include "model/objects/FloatingCodeBlock.h"
#include "model/objects/FloatingContactCard.h"
#include "model/objects/FloatingFileAttachment.h"
#include "model/objects/FloatingImage.h"
#include "model/objects/FloatingLinkPreview.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/FloatingVideo.h"
#include "model/values/Geometry.h"

#include <functional>

struct FloatingTextBoxClipboardBundle;

// A copied text box and the objects on it as they enter the receiving note: the new box, and
// every carried object under a new id, moved by the box's offset.
struct PastedTextBoxBundle
{
    FloatingTextBox box;
    QList<FloatingImage> images;
    QList<FloatingFileAttachment> files;
    QList<FloatingVideo> videos;
    QList<FloatingCodeBlock> codeBlocks;
    QList<FloatingLinkPreview> linkPreviews;
    QList<FloatingContactCard> contactCards;
    QList<FloatingTextBox> nestedTextBoxes;
};

namespace TextBoxBundlePaste {

PastedTextBoxBundle relocated(const FloatingTextBoxClipboardBundle &bundle, Point spot,
                              const std::optional<QUuid> &footnoteID);

// What the receiving note offers the carried files.
struct NoteStorage
{
    PastedSidecars::Lookup sources;
    // The stored file of a new object, by id and extension; empty without attachment storage.
    std::function<QString(const QUuid &, const QString &)> storedFilePath;
    int fileAttachmentCount = 0;
    qint64 attachmentBytes = 0;
};

// One item per image, file and video of `pasted`, in that order, with what the bundle carries
// for it under its copied id.
PastedSidecarStore::Job sidecarJob(const FloatingTextBoxClipboardBundle &bundle,
                                   const PastedTextBoxBundle &pasted, const NoteStorage &storage);
// Leaves out the images, files and videos whose files were not stored, and records the
// stored extension, size or inline bytes of the others.
void keepStoredObjects(PastedTextBoxBundle &pasted, const PastedSidecarStore::Job &job,
                       const PastedSidecarStore::Result &result);

} // namespace TextBoxBundlePaste
