/*
 * Computes a table's hash from the bottom up: hashOf feeds a record's fields in order to a
 * RecordHash, whose add overloads pick the treatment by type and call hashValue on nested records,
 * so a table takes in its rows and these their cells. A field that equality ignores must stay out
 * of these lists, or equal records would hash apart.
 */
#include "model/tables/FloatingTable.h"

#include "model/values/text/TextEquality.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QJsonObject>

// 64-bit hashes consistent with the records' equality: texts through textHash, numbers
// through qHash (which makes −0 and 0 one value), the unread rest through its JSON.
namespace {

class RecordHash
{
public:
    RecordHash &add(const QString &text) { return mix(textHash(text)); }
    template<class T> RecordHash &add(const std::optional<T> &value)
    {
        // Presence goes in first, so an absent number and a present 0 feed different sequences.
        mix(value.has_value());
        return value ? add(*value) : *this;
    }
    template<class T> RecordHash &add(const QList<T> &items)
    {
        // The size marks where a list ends; without it, the neighbouring lists [a], [b, c] and [a,
        // b], [c] would feed the same sequence.
        mix(size_t(items.size()));
        for (const T &item : items)
            add(item);
        return *this;
    }
    // The two constraints exclude each other, so a type with hashValue does not also match the
    // qHash overload.
    template<class T>
    requires requires(const T &v) { v.hashValue(); }
    RecordHash &add(const T &record) { return mix(size_t(record.hashValue())); }
    template<class T>
    requires(!requires(const T &v) { v.hashValue(); }) RecordHash &add(const T &value)
    {
        return mix(qHash(value));
    }
    RecordHash &add(const Date &date) { return mix(qHash(date.secondsSinceReference())); }
    RecordHash &add(const TextHyperlink &link)
    {
        return mix(qHash(link.location)).mix(qHash(link.length)).add(link.destination);
    }
    RecordHash &add(const RetainedJson &retained) { return mix(qHash(retained.unmodelled)); }

    quint64 value() const { return m_value; }

private:
    // The usual golden-ratio combine: order matters, so swapped fields hash apart.
    RecordHash &mix(quint64 part)
    {
        // The constant makes even a zero part count: from 0, adding 0 gives the constant itself.
        m_value ^= part + 0x9e3779b97f4a7c15ULL + (m_value << 6) + (m_value >> 2);
        return *this;
    }

    quint64 m_value = 0;
};

template<class... Fields> quint64 hashOf(const Fields &...fields)
{
    RecordHash hash;
    (hash.add(fields), ...);
    return hash.value();
}

} // namespace

quint64 TableColumn::hashValue() const
{
    return hashOf(id, title, int(type), widthFraction, int(alignment), wrap, retained);
}

quint64 TableCell::hashValue() const
{
    return hashOf(rawValue, format, hyperlinks, retained);
}

quint64 TableRow::hashValue() const
{
    return hashOf(id, cells, retained);
}

quint64 TableStyle::hashValue() const
{
    return hashOf(showsHeader, compact, showsGridLines, showsTotalRow, retained);
}

quint64 FloatingTable::hashValue() const
{
    return hashOf(int(colorTheme), customColorHex, id, title, columns, rows, style, x, y, width,
                  manualHeight, caption, createdAt, modifiedAt, footnoteID, retained);
}

size_t qHash(const FloatingTable &table, size_t seed)
{
    // The seed enters only here, so hashValue itself does not depend on it.
    return qHashMulti(seed, table.hashValue());
}
