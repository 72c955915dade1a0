#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

struct FloatingChecklist;
struct FloatingTable;
struct InlineChecklist;

// Pieces of searchable text: absent pieces are dropped, the others trimmed of white space and
// line breaks, empty ones dropped, the rest joined by line feeds.
QString joinedSearchText(const QList<std::optional<QString>> &pieces);

// A floating checklist's title, caption and item texts, joined.
QString floatingChecklistSearchText(const FloatingChecklist &checklist);
// An inline checklist's item texts, joined.
QString inlineChecklistSearchText(const InlineChecklist &checklist);

// A table's title, caption, column titles (one line) and each row's cell values (one line per
// row), empty parts left out, joined by line feeds without trimming.
QString tableSearchText(const FloatingTable &table);
