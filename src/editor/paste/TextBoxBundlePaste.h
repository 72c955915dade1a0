#pragma once

#include "editor/clipboard/PastedSidecars.h"
#include "editor/intake/PastedSidecarStore.h"
#include "model/values/Geometry.h"

#include <functional>

struct FloatingTextBoxClipboardBundle;

// A copied text box and the objects on it as they enter the receiving note. Every object of
// the pasted form has a new id and is moved by the box's offset; the pasted form carries no
// bytes: they go to the note's stored files.
namespace TextBoxBundlePaste {

// The new box at the spot and every carried object.
FloatingTextBoxClipboardBundle relocated(const FloatingTextBoxClipboardBundle &bundle, Point spot,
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

// One item per image, file and video of `pasted`, in that order, with what the copied bundle
// carries for it under its copied id.
PastedSidecarStore::Job sidecarJob(const FloatingTextBoxClipboardBundle &copied,
                                   const FloatingTextBoxClipboardBundle &pasted,
                                   const NoteStorage &storage);
// Leaves out the images, files and videos whose files were not stored, and records the
// stored extension, size or inline bytes of the others.
void keepStoredObjects(FloatingTextBoxClipboardBundle &pasted, const PastedSidecarStore::Job &job,
                       const PastedSidecarStore::Result &result);

} // namespace TextBoxBundlePaste
