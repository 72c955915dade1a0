#pragma once

#include <QtCore/QUuid>
#include <functional>
#include <memory>
#include <optional>

class FloatingFootnotes;
class QMimeData;

// Putting one copied floating object on the clipboard.
namespace FloatingClipboardCopy {

// One fresh QMimeData: what `write` puts there, then the object's footnote beside it; set on
// the clipboard once.
void put(const std::function<void(QMimeData &)> &write, const FloatingFootnotes &footnotes,
         const std::optional<QUuid> &footnoteID);
// The same with data made by the kind (one that offers its bytes only when asked).
void put(std::unique_ptr<QMimeData> data, const FloatingFootnotes &footnotes,
         const std::optional<QUuid> &footnoteID);

} // namespace FloatingClipboardCopy
