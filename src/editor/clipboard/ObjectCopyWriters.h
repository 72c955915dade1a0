#pragma once

#include "model/objects/FloatingRecordsFwd.h"

#include <QtCore/QString>
#include <optional>

class QMimeData;
struct FloatingTextBoxClipboardBundle;

// What copying one floating object puts on the clipboard: the plain text other programs paste
// (where the kind has one) and the record under the kind's own format, into a fresh QMimeData
// that the caller then sets on the clipboard. The object's footnote, and a checklist's item
// footnotes, are the caller's to add beside it.
namespace ObjectCopyWriters {

// The code as it stands (even empty), its rich text as RTF when it has some, the record.
void write(QMimeData &data, const FloatingCodeBlock &block);
// The text, the bundle of the box with what lies on it, then the box's own record.
void write(QMimeData &data, const FloatingTextBox &box,
           const FloatingTextBoxClipboardBundle &bundle);
// The target note's title when known and not empty, the record.
void write(QMimeData &data, const FloatingNoteReference &reference,
           const std::optional<QString> &targetTitle);
void write(QMimeData &data, const FloatingFolderShortcut &folder); // displayName, record
void write(QMimeData &data, const FloatingLinkPreview &preview);   // urlString, record
void write(QMimeData &data, const FloatingContactCard &card);      // value, record
// Its plain text when not empty, the record.
void write(QMimeData &data, const FloatingChecklist &checklist);
// Tab-separated text when not empty, the record.
void write(QMimeData &data, const FloatingTable &table);

// The card kinds: their label line (see ObjectPlainText), the record.
void write(QMimeData &data, const FloatingClicker &clicker);
void write(QMimeData &data, const FloatingCountdown &countdown);
void write(QMimeData &data, const FloatingShortcut &shortcut);
void write(QMimeData &data, const FloatingProgress &progress);
void write(QMimeData &data, const FloatingMindMap &map);
void write(QMimeData &data, const FloatingFocusTimer &timer);
// The record, then the label when not blank.
void write(QMimeData &data, const FloatingShape &shape);
// The record alone: other programs find nothing to paste.
void write(QMimeData &data, const FloatingDivider &divider);

} // namespace ObjectCopyWriters
