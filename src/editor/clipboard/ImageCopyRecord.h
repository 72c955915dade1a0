#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QByteArray>
#include <optional>

class QMimeData;

namespace ImageShrinker {
struct PasteboardStamp;
}

// The copy record of the image intake, kept for the system clipboard, which has no change count
// on this desktop: its changes are counted from the first image copy on, and a record speaks
// for the clipboard only while no change came after it and our own QMimeData is still the one
// the clipboard holds. Main thread only.
namespace ImageCopyRecord {

// At the start of every image copy.
void clear();
// After an image copy put `placed` on the clipboard: the image's untouched bytes and its crop.
void record(const QMimeData &placed, const QByteArray &bytes, const std::optional<Rect> &crop);
// What to read `data` with: the clipboard's stamp while `data` is our own copy still on the
// clipboard, else a stamp that matches no record.
ImageShrinker::PasteboardStamp stampFor(const QMimeData &data);

} // namespace ImageCopyRecord
