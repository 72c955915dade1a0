/*
 * Records which names a calculation read and wrote, and tells whether a set of changed names
 * affects it. NameTrace gathers hashed reads and the last value written to a name; takeReads hands
 * the reads over sorted, the form NameDifferences::touches needs. settle records a name's old
 * value when it differs from the new one and drops it once both agree.
 */
#include "model/smartcalc/NameTrace.h"

#include <algorithm>
#include <cmath>

namespace SmartCalc {

namespace {

// A formula without a value holds NaN; two of them are alike.
bool alike(const std::optional<Value> &a, const std::optional<Value> &b)
{
    if (!a || !b)
        return !a && !b;
    // NaN never equals itself, so the amounts are replaced by 0 and only the currency and the
    // flags are compared.
    if (std::isnan(a->amount) && std::isnan(b->amount))
        return Value{0, a->currency, a->isPercent, a->isDuration}
            == Value{0, b->currency, b->isPercent, b->isDuration};
    return *a == *b;
}

} // namespace

// Reads and differences must use this same hash with the same seed, or touches would miss shared
// names.
size_t NameTrace::hashOf(const QString &scope, const QString &name)
{
    return qHashMulti(0, scope, name);
}

QString NameTrace::emptinessName()
{
    // No typed name normalises to it.
    return QStringLiteral("\u0001empty");
}

bool NameTrace::wrote(const QString &scope, const QString &name) const
{
    return std::any_of(m_writes.cbegin(), m_writes.cend(), [&](const Write &write) {
        return write.name == name && write.scope == scope;
    });
}

void NameTrace::noteRead(const QString &scope, const QString &name)
{
    // A name the trace has already written is its own result, not a dependency on an earlier
    // value; a read before the write still counts.
    if (!wrote(scope, name))
        m_reads.append(hashOf(scope, name));
}

void NameTrace::noteWrite(const QString &scope, const QString &name,
                          const std::optional<Value> &before, const Value &value)
{
    // Writing x as 2 and then 3 when it was 1 leaves value 3 and before 1. Both lists grow
    // together, so equal indexes belong to the same name.
    for (Write &write : m_writes) {
        if (write.name == name && write.scope == scope) {
            write.value = value;
            return;
        }
    }
    m_writes.append({scope, name, value});
    m_before.append(before);
}

QList<size_t> NameTrace::takeReads()
{
    // std::unique drops only neighbouring duplicates, and touches needs the order for its binary
    // search.
    std::sort(m_reads.begin(), m_reads.end());
    m_reads.erase(std::unique(m_reads.begin(), m_reads.end()), m_reads.end());
    m_reads.squeeze();
    return std::exchange(m_reads, {});
}

QList<NameTrace::Write> NameTrace::takeWrites()
{
    m_writes.squeeze();
    return std::exchange(m_writes, {});
}

void NameTrace::clear()
{
    m_reads.clear();
    m_writes.clear();
    m_before.clear();
}

bool NameDifferences::touches(const QList<size_t> &reads) const
{
    if (m_was.isEmpty() || reads.isEmpty())
        return false;
    const QList<size_t> &differing = hashes();
    const QList<size_t> &fewer = differing.size() <= reads.size() ? differing : reads;
    const QList<size_t> &more = differing.size() <= reads.size() ? reads : differing;
    // Looks up the shorter list in the longer: 3 hashes against 1000 take at most 3 searches of
    // about 10 steps. Different names with equal hashes can also give true.
    return std::any_of(fewer.cbegin(), fewer.cend(), [&more](size_t hash) {
        return std::binary_search(more.cbegin(), more.cend(), hash);
    });
}

std::optional<Value> NameDifferences::valueWas(const QString &scope, const QString &name,
                                               const std::optional<Value> &now) const
{
    const auto found = m_was.constFind(Key{scope, name});
    // A recorded empty value means the name had none before; only an unrecorded name falls back to
    // now.
    return found == m_was.constEnd() ? now : found.value();
}

void NameDifferences::settle(const QString &scope, const QString &name,
                             const std::optional<Value> &now, const std::optional<Value> &was)
{
    if (alike(now, was)) {
        forget(scope, name);
        return;
    }
    const auto found = m_was.find(Key{scope, name});
    if (found != m_was.end()) {
        // The set of names is unchanged, so the sorted hashes stay current.
        found.value() = was;
        return;
    }
    m_was.insert(Key{scope, name}, was);
    m_hashesCurrent = false;
}

void NameDifferences::forget(const QString &scope, const QString &name)
{
    if (!m_was.isEmpty() && m_was.remove(Key{scope, name}))
        m_hashesCurrent = false;
}

const QList<size_t> &NameDifferences::hashes() const
{
    if (!m_hashesCurrent) {
        m_hashes.clear();
        for (auto it = m_was.cbegin(); it != m_was.cend(); ++it)
            m_hashes.append(NameTrace::hashOf(it.key().first, it.key().second));
        std::sort(m_hashes.begin(), m_hashes.end());
        m_hashesCurrent = true;
    }
    return m_hashes;
}

} // namespace SmartCalc
