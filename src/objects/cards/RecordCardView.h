#pragma once

#include "objects/cards/CardChromeView.h"

#include <functional>
#include <optional>

struct FloatingObjectColorSelection;

// The card chrome over one record of the kind: the record the card shows, its title and colour
// as the chrome reads and changes them, and every change made as a copy of the record that the
// kind hands to its hosting. The card's record changes only when the hosting pushes it back.
template<class Record> class RecordCardView : public CardChromeView
{
public:
    using CardRecord = Record;

    // What the hosting does for the card: the chrome's operations, and storing a changed record
    // under its undo name, or without an undo step (a card's own changes that are not the
    // user's edits).
    struct RecordDelegate
    {
        Delegate chrome;
        std::function<void(const Record &, const QString &actionName, bool registersUndo)> update;
    };

    const Record &record() const { return m_record; }

protected:
    RecordCardView(const Record &record, RecordDelegate delegate, Scheduler &scheduler, Names names)
        : CardChromeView(record.id, std::move(delegate.chrome), scheduler, std::move(names)),
          m_record(record), m_update(std::move(delegate.update))
    {}

    // Hands a changed copy of the record to the hosting under the undo name.
    void commitRecord(const Record &changed, const QString &actionName, bool registersUndo = true)
    {
        if (m_update)
            m_update(changed, actionName, registersUndo);
    }

    // Takes the record the hosting pushed in; false when it is the one shown.
    bool takeRecord(const Record &record)
    {
        if (record == m_record)
            return false;
        m_record = record;
        return true;
    }
    // A copy of the record with `change` applied, or none when that changes nothing.
    std::optional<Record> changedRecord(const std::function<void(Record &)> &change) const
    {
        Record changed = m_record;
        change(changed);
        if (changed == m_record)
            return std::nullopt;
        return changed;
    }
    // The one way a setting reaches the record: an unchanged copy commits nothing.
    void commitChange(const QString &actionName, const std::function<void(Record &)> &change,
                      bool registersUndo = true)
    {
        if (const std::optional<Record> changed = changedRecord(change))
            commitRecord(*changed, actionName, registersUndo);
    }

    std::optional<QString> recordTitle() const final { return m_record.title; }
    void commitTitle(const std::optional<QString> &title) final
    {
        commitChange(names().renameAction, [&title](Record &changed) { changed.title = title; });
    }
    // In the .cpp, which instantiates them for every card kind, so the colour choice stays
    // out of the kinds' headers.
    FloatingObjectColorSelection colorSelection() const final;
    void commitColor(const FloatingObjectColorSelection &choice, const QString &actionName) final;

private:
    Record m_record;
    decltype(RecordDelegate::update) m_update;
};

// A card's delegate from its hosting: the chrome's operations and the hosting's update.
template<class View, class Hosting>
typename View::RecordDelegate recordCardDelegate(Hosting &hosting)
{
    using Record = typename View::CardRecord;
    return {cardChromeDelegate<View>(hosting),
            [&hosting](const Record &changed, const QString &actionName, bool registersUndo) {
                hosting.update(changed, actionName, registersUndo);
            }};
}
