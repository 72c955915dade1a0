#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// A request for the Stacks pane's note picker: creating a stack (no destination) or adding
// notes to one, with the notes ticked at the start. Each request has its own id.
struct StackNotePickerRequest
{
    QUuid id;
    std::optional<QUuid> destination;
    QList<QUuid> selected;

    bool operator==(const StackNotePickerRequest &) const = default;
};
