/*
 * Keeps the attributes of a run as a list sorted by the enum's order, with one entry per key.
 * Lookup, set() and remove() find their place by binary search, and set() asks the registry before
 * it takes a value. merge() and the filters build on lists that already have this order.
 */
#include "model/richtext/TextAttributes.h"

#include <algorithm>

namespace {

auto lowerBound(const QList<TextAttributes::Entry> &entries, TextAttribute key)
{
    // Gives the first entry not below the key, which may be the end or a different key, so callers
    // compare the key before using it.
    return std::lower_bound(entries.begin(), entries.end(), key,
                            [](const TextAttributes::Entry &entry, TextAttribute wanted) {
                                return entry.key < wanted;
                            });
}

} // namespace

const AttributeValue *TextAttributes::value(TextAttribute key) const
{
    const auto found = lowerBound(m_entries, key);
    return found != m_entries.end() && found->key == key ? &found->value : nullptr;
}

bool TextAttributes::set(TextAttribute key, AttributeValue value)
{
    if (!TextAttributeRegistry::accepts(key, value))
        return false;
    const auto found = lowerBound(m_entries, key);
    // Kept as an index because changing the list may detach its shared data and leave the iterator
    // pointing at the old copy.
    const qsizetype index = found - m_entries.cbegin();
    if (found != m_entries.cend() && found->key == key)
        m_entries[index].value = std::move(value);
    else
        m_entries.insert(index, Entry{key, std::move(value)});
    return true;
}

void TextAttributes::remove(TextAttribute key)
{
    const auto found = lowerBound(m_entries, key);
    if (found != m_entries.cend() && found->key == key)
        m_entries.remove(found - m_entries.cbegin());
}

void TextAttributes::merge(const TextAttributes &other)
{
    // The other list is already sorted and checked, so it can be shared whole.
    if (m_entries.isEmpty()) {
        m_entries = other.m_entries;
        return;
    }
    for (const Entry &entry : other.m_entries)
        set(entry.key, entry.value);
}

template<class Keep> TextAttributes TextAttributes::filteredBy(Keep keep) const
{
    // When nothing is dropped, the result shares this list instead of building a new one.
    if (std::all_of(m_entries.begin(), m_entries.end(), keep))
        return *this;
    TextAttributes result;
    for (const Entry &entry : m_entries) {
        if (keep(entry))
            result.m_entries.append(entry);
    }
    return result;
}

TextAttributes TextAttributes::filtered(AttributeScope scope) const
{
    return filteredBy([scope](const Entry &entry) {
        return TextAttributeRegistry::spec(entry.key).scope == scope;
    });
}

TextAttributes TextAttributes::withoutFlag(AttributeFlag flag) const
{
    return filteredBy(
        [flag](const Entry &entry) { return !TextAttributeRegistry::spec(entry.key).has(flag); });
}

TextAttributes TextAttributes::onlyWithFlag(AttributeFlag flag) const
{
    return filteredBy(
        [flag](const Entry &entry) { return TextAttributeRegistry::spec(entry.key).has(flag); });
}
