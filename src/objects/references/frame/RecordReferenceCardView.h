#pragma once

#include "objects/hosting/views/WhileViewExists.h"
#include "objects/references/frame/ReferenceCardFrameView.h"

#include <functional>
#include <optional>

struct FloatingObjectColorSelection;

// A reference card over one record of its kind: the record the card shows, and the caption,
// footnote and colour the frame reads from it (none where the kind's records carry none). The
// card's record changes only when the hosting pushes it back.
template<class Record> class RecordReferenceCardView : public ReferenceCardFrameView
{
public:
    const Record &record() const { return m_record; }

protected:
    RecordReferenceCardView(const Record &record, ReferenceCardFrame frameValues,
                            ReferenceCardGesturePolicy policy, Names names, const Clock &clock)
        : ReferenceCardFrameView(record.id, std::move(frameValues), std::move(policy),
                                 std::move(names), clock),
          m_record(record)
    {}

    // Runs the delegate's action on the card; nothing while the delegate leaves it unset.
    template<class Card> void send(const std::function<void(Card &)> &action)
    {
        if (action)
            action(static_cast<Card &>(*this));
    }
    // An assistive action that sends one of the card's own delegate's actions while the card
    // exists; the delegate lives as long as the card.
    template<class Card, class Delegate>
    std::function<void()> sending(const Delegate &delegate,
                                  std::function<void(Card &)> Delegate::*action) const
    {
        return whileViewExists(static_cast<const Card &>(*this),
                               [&delegate, action](Card &card) { card.send(delegate.*action); });
    }

    // Takes the record the hosting pushed in; false when it is the one shown.
    bool takeRecord(const Record &record)
    {
        if (record == m_record)
            return false;
        m_record = record;
        return true;
    }
    // Takes the record and redraws the card; nothing when it is the one shown.
    void showRecord(const Record &record)
    {
        if (!takeRecord(record))
            return;
        update();
        updateAccessibility();
    }
    // The kind's label, then the trimmed caption when there is one.
    QString labelWithCaption(QString label) const
    {
        if (const QString shown = caption().value_or(QString()).trimmed(); !shown.isEmpty())
            label += QStringLiteral(", ") + shown;
        return label;
    }

    std::optional<QString> caption() const final
    {
        if constexpr (requires { m_record.caption; })
            return m_record.caption;
        else
            return std::nullopt;
    }
    std::optional<QUuid> footnoteID() const final
    {
        if constexpr (requires { m_record.footnoteID; })
            return m_record.footnoteID;
        else
            return std::nullopt;
    }
    // In the .cpp, which instantiates it for every reference kind, so the colour choice stays
    // out of the kinds' headers.
    FloatingObjectColorSelection colorSelection() const final;

private:
    Record m_record;
};
