#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <initializer_list>
#include <optional>
#include <utility>

// The names a calculation reads: each normalised name with its value. Names are only ever
// added or given a new value. While a trace is attached, each name looked up (found or not),
// each emptiness check and each name set goes into it, so that a pass over a note knows what a
// line's outcome depended on and what it changed. A copy carries no trace.
namespace SmartCalc {

class NameTrace;

class Environment
{
public:
    Environment() = default;
    Environment(std::initializer_list<std::pair<QString, Value>> values);
    Environment(const Environment &other) : m_values(other.m_values) {}
    Environment &operator=(const Environment &other);

    bool isEmpty() const;
    bool contains(const QString &name) const { return find(name) != nullptr; }
    // Null when the name has no value; valid until the next insert.
    const Value *find(const QString &name) const;
    void insert(const QString &name, const Value &value);
    bool operator==(const Environment &other) const { return m_values == other.m_values; }

    // Notes what goes through this environment into trace (null stops), under scope.
    void traceInto(NameTrace *trace, const QString &scope);
    // The value a trace saw under name, the name standing for emptiness included.
    std::optional<Value> tracedValue(const QString &name) const;
    // Sets again what a trace noted as set.
    void replay(const QString &name, const Value &value);

private:
    QHash<QString, Value> m_values;
    NameTrace *m_trace = nullptr;
    QString m_scope;
};

} // namespace SmartCalc
