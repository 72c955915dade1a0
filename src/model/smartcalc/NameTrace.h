#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <utility>

// What one step over a line read from and set in the environments of a state, and, between two
// walks over a note, which names may have another value now than they had at the same line
// last time. A name belongs to a scope (the locale an environment evaluates in); reads are kept
// as hashes of both, and emptiness is read and set as a name of its own.
namespace SmartCalc {

class NameTrace
{
public:
    struct Write
    {
        QString scope;
        QString name;
        Value value;
    };

    static size_t hashOf(const QString &scope, const QString &name);
    static QString emptinessName();

    void noteRead(const QString &scope, const QString &name);
    void noteWrite(const QString &scope, const QString &name, const std::optional<Value> &before,
                   const Value &value);

    // Sorted, each once; reads of a name the step had set before are left out.
    QList<size_t> takeReads();
    // Each name once, with the value it was given last.
    QList<Write> takeWrites();
    // The value each written name had before the step, in the order of the writes.
    const QList<std::optional<Value>> &valuesBefore() const { return m_before; }
    // Ready for the next step.
    void clear();

private:
    bool wrote(const QString &scope, const QString &name) const;

    QList<size_t> m_reads;
    QList<Write> m_writes;
    QList<std::optional<Value>> m_before;
};

// The names whose value may differ between this walk and the last one at the line reached, each
// with its value in the last walk; every other name has the same value in both.
class NameDifferences
{
public:
    bool isEmpty() const { return m_was.isEmpty(); }
    // Whether any of the hashed reads (sorted) may name a difference.
    bool touches(const QList<size_t> &reads) const;
    // The name's value in the last walk, given its value in this one.
    std::optional<Value> valueWas(const QString &scope, const QString &name,
                                  const std::optional<Value> &now) const;
    // The name now has `now` here, and had `was` in the last walk.
    void settle(const QString &scope, const QString &name, const std::optional<Value> &now,
                const std::optional<Value> &was);
    // A name both walks set alike.
    void forget(const QString &scope, const QString &name);

private:
    using Key = std::pair<QString, QString>;

    const QList<size_t> &hashes() const;

    QHash<Key, std::optional<Value>> m_was;
    mutable QList<size_t> m_hashes;
    mutable bool m_hashesCurrent = true;
};

} // namespace SmartCalc
