/*
 * Keeps values by name and, while a trace is attached, reports reads and writes to it under one
 * scope. Reads are noted before the lookup, so a name without a value is noted too. Writes are
 * noted before the change, while the value they replace can still be found.
 */
#include "model/smartcalc/Environment.h"

#include "model/smartcalc/NameTrace.h"

namespace SmartCalc {

Environment::Environment(std::initializer_list<std::pair<QString, Value>> values)
{
    for (const auto &[name, value] : values)
        m_values.insert(name, value);
}

Environment &Environment::operator=(const Environment &other)
{
    // The target keeps its own trace and scope, and the new values are not noted as writes.
    m_values = other.m_values;
    return *this;
}

bool Environment::isEmpty() const
{
    if (m_trace)
        m_trace->noteRead(m_scope, NameTrace::emptinessName());
    return m_values.isEmpty();
}

const Value *Environment::find(const QString &name) const
{
    if (m_trace)
        m_trace->noteRead(m_scope, name);
    const auto found = m_values.constFind(name);
    return found == m_values.constEnd() ? nullptr : &found.value();
}

void Environment::insert(const QString &name, const Value &value)
{
    if (m_trace) {
        // The first name ends emptiness, so that is noted as a write of its own, with no value
        // before it.
        if (m_values.isEmpty())
            m_trace->noteWrite(m_scope, NameTrace::emptinessName(), std::nullopt, Value{});
        const auto found = m_values.constFind(name);
        m_trace->noteWrite(m_scope, name,
                           found == m_values.constEnd() ? std::nullopt : std::optional(found.value()),
                           value);
    }
    m_values.insert(name, value);
}

void Environment::traceInto(NameTrace *trace, const QString &scope)
{
    m_trace = trace;
    m_scope = scope;
}

std::optional<Value> Environment::tracedValue(const QString &name) const
{
    if (name == NameTrace::emptinessName())
        return m_values.isEmpty() ? std::nullopt : std::optional(Value{});
    return m_values.value(name);
}

void Environment::replay(const QString &name, const Value &value)
{
    // Emptiness follows from the stored names, so its write has nothing to store.
    if (name != NameTrace::emptinessName())
        m_values.insert(name, value);
}

} // namespace SmartCalc
