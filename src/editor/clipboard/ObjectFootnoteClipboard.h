#pragma once

#include "model/objects/FloatingChecklist.h"

#include <QtCore/QUuid>
#include <optional>

class FloatingFootnotes;
class QMimeData;

// Footnotes beside a copied floating object, and back as new footnotes of the pasting note:
// every paste makes footnotes of its own.
namespace ObjectFootnoteClipboard {

// Adds the footnote's text to what the object's copy wrote; nothing without such a footnote.
void write(QMimeData &data, const FloatingFootnotes &footnotes,
           const std::optional<QUuid> &footnoteID);
// The id of the footnote made from the clipboard's text, for the pasted object.
std::optional<QUuid> read(const QMimeData &data, FloatingFootnotes &footnotes);

// The footnotes of a copied checklist's items, one JSON entry per item that has one.
void writeItemFootnotes(QMimeData &data, const FloatingFootnotes &footnotes,
                        const FloatingChecklist &checklist);
// `inserted` with new footnotes on its items, matched to the copied items by position.
FloatingChecklist readItemFootnotes(const QMimeData &data, const FloatingChecklist &copied,
                                    FloatingChecklist inserted, FloatingFootnotes &footnotes);

} // namespace ObjectFootnoteClipboard
