#pragma once

#include "model/values/Identifier.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// One showing of the Stacks pane's note picker: a fresh id each time, the stack that receives
// the notes (none makes a new stack) and the notes that start ticked, in the order they come
// first in the result.
struct StackNotePickerRequest
{
    QUuid id;
    std::optional<QUuid> destination;
    QList<QUuid> selected;

    bool addsToStack() const { return destination.has_value(); }

    static StackNotePickerRequest fresh(std::optional<QUuid> destination = std::nullopt,
                                        QList<QUuid> selected = {})
    {
        return {Identifier::make(), destination, std::move(selected)};
    }

    bool operator==(const StackNotePickerRequest &) const = default;
};
