#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct NoteRecord;

// The title editor of the popover's header, in user-perceived characters: at most 30; a
// counter from 20 on, orange from 28. While typing the title is stored as typed; when editing
// finishes it is stored once more, trimmed and kept distinct from the other notes' titles.
namespace PopoverTitleRules {

constexpr int maximumLength = 30;
constexpr int counterFrom = 20;
constexpr int counterOrangeFrom = 28;

struct Counter
{
    QString text; // "20/30"
    bool orange = false;

    bool operator==(const Counter &) const = default;
};
// None below 20 characters.
std::optional<Counter> counter(const QString &title);

// The title stored when editing ends: blank text is stored empty, so it shows the numbered
// fallback rather than invisible spaces.
QString finishedTitle(const QString &typed, const QUuid &noteID, const QList<NoteRecord> &notes);

} // namespace PopoverTitleRules
