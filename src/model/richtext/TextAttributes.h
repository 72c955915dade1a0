#pragma once

#include "model/richtext/TextAttribute.h"

#include <QtCore/QList>

// The attributes of one run of text: at most one value per attribute, kept in the
// registry's order so that equal sets compare equal and write identically.
class TextAttributes
{
public:
    struct Entry
    {
        TextAttribute key;
        AttributeValue value;
        bool operator==(const Entry &) const = default;
    };

    TextAttributes() = default;

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    const QList<Entry> &entries() const { return m_entries; }

    bool contains(TextAttribute key) const { return value(key) != nullptr; }
    const AttributeValue *value(TextAttribute key) const;
    template<class T> std::optional<T> get(TextAttribute key) const
    {
        const AttributeValue *found = value(key);
        if (const T *typed = found ? std::get_if<T>(found) : nullptr)
            return *typed;
        return std::nullopt;
    }

    // Ignores a value of the wrong type or with a non-finite number, so that no run ever
    // holds a value the writers cannot store. Returns whether the value was taken.
    bool set(TextAttribute key, AttributeValue value);
    void remove(TextAttribute key);
    // Sets every entry of other over these.
    void merge(const TextAttributes &other);

    TextAttributes filtered(AttributeScope scope) const;
    TextAttributes withoutFlag(AttributeFlag flag) const;
    TextAttributes onlyWithFlag(AttributeFlag flag) const;

    bool operator==(const TextAttributes &) const = default;

private:
    template<class Keep> TextAttributes filteredBy(Keep keep) const;

    QList<Entry> m_entries;
};
