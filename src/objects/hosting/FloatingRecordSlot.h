#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct FloatingNudgeRule;

// A kind's list of records whatever its view type: what pastes and other kind-blind callers
// read and apply.
template<class Record> class FloatingRecordSlot
{
public:
    virtual ~FloatingRecordSlot() = default;
    virtual const FloatingNudgeRule &nudgeRule() const = 0;
    virtual const QList<Record> &records() const = 0;
    virtual void apply(const QList<Record> &records,
                       const std::optional<QString> &actionName = std::nullopt) = 0;
    // The records from the note, without undo or callback.
    virtual void reload(const QList<Record> &records) = 0;

    const Record *record(const QUuid &id) const
    {
        for (const Record &r : records())
            if (r.id == id)
                return &r;
        return nullptr;
    }
};
