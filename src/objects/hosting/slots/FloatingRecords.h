#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

class FloatingObjectHost;
template<class Record> class FloatingRecordSlot;

// A kind's records on a note, reached by record type alone (FloatingObjectHost::recordSlot),
// for code that reads or sets the list without the slot classes: window code, tests, benches.
// Instantiated for every floating record (FloatingObjectHost+Kinds.cpp).
template<class Record> struct FloatingRecords
{
    // The kind's record slot itself, for code that keeps it (FloatingRecordSlot.h).
    static FloatingRecordSlot<Record> &slot(const FloatingObjectHost &host);
    static const QList<Record> &of(const FloatingObjectHost &host);
    // The records from the note, without undo or callback.
    static void reload(FloatingObjectHost &host, const QList<Record> &records);
    // The list as one undo step under the action name (none registers no name).
    static void apply(FloatingObjectHost &host, const QList<Record> &records,
                      const std::optional<QString> &actionName = std::nullopt);
};
