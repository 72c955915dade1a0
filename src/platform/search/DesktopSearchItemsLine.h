#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

class QJsonValue;

// One line of the search items file, parsed with each item's text decoded straight from the
// line's bytes: a parsed document would hold a large note's text again, twice its size, beside
// the text itself. A line that is not valid JSON parses to an empty object.
class DesktopSearchItemsLine
{
public:
    explicit DesktopSearchItemsLine(QByteArrayView line);

    const QJsonObject &change() const { return m_change; }
    // An item's text, from the value its "text" holds in `change`.
    QString text(const QJsonValue &value) const;

private:
    QJsonObject m_change; // each text taken out stands there as its number in m_texts
    QList<QString> m_texts;
};
