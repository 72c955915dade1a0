#include "editor/textview/PlainTextCache.h"

#include "model/richtext/TextDocumentBridge.h"
#include "model/values/text/TextRange.h"

#include <QtGui/QTextDocument>

PlainTextCache::Stamp PlainTextCache::stampOf(const QTextDocument &document, quint64 changes)
{
    // The revision moves with every outermost edit, before any slot hears of it; the count of
    // changes covers what resets the revision (clearing the document).
    return Stamp{changes, document.revision(), document.characterCount()};
}

QString PlainTextCache::text(const QTextDocument &document, quint64 changes) const
{
    const Stamp stamp = stampOf(document, changes);
    if (m_stamp != stamp) {
        m_text = TextDocumentBridge::plainText(document);
        m_stamp = stamp;
    }
    return m_text;
}

QString PlainTextCache::text(const QTextDocument &document, quint64 changes,
                             const TextRange &range) const
{
    if (m_stamp == stampOf(document, changes))
        return m_text.mid(range.location, range.length);
    return TextDocumentBridge::plainText(document, range);
}
