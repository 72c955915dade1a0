#pragma once

#include "model/previews/fan/FanObjectControl.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// The rules of a checklist's in-place editor: how long its draft may grow and what ending an
// edit or an addition asks the owner for.
namespace ChecklistDraft {

// User-perceived characters an item's text may grow to.
constexpr qsizetype maximumCharacters = 500;

// The most characters an edit starting from `text` may hold: an item already longer than the
// cap is never cut just by opening it.
qsizetype limitFor(const QString &text);
// The draft cut to its first `limit` user-perceived characters, each whole.
QString clamped(const QString &draft, qsizetype limit = maximumCharacters);
// What committing asks for: the edited item's new text exactly as typed (empty or unchanged
// too), or a new item when the added draft is not blank; none otherwise.
std::optional<FanObjectControl> committed(const std::optional<QUuid> &editingItem, bool adding,
                                          const QString &draft);

} // namespace ChecklistDraft
