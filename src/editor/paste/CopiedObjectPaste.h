#pragma once

#include "model/values/Date.h"

#include <QtCore/QLatin1StringView>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class FloatingObjectHost;
class QMimeData;

// Single floating objects pasted from the records their copies put on the clipboard. Each
// paste makes a new object: new identities, a footnote of its own made from the copied
// footnote's text, placed at a free spot (the copy's place moved 24 points right and down
// when none is free), entering through its kind's apply operation as one named undo step.
// The text-box bundle and copied files take other roads. Declared here for the editor's paste
// offer, which needs the formats; defined in objects/paste/, which knows the kinds.
namespace CopiedObjectPaste {

// The formats read, in the order they are tried.
const QList<QLatin1StringView> &formats();

// The first object on the clipboard whose record reads, pasted; none when no record reads
// (a payload that does not decode counts as absent).
std::optional<QUuid> paste(FloatingObjectHost &host, const QMimeData &data, Date now);

} // namespace CopiedObjectPaste
