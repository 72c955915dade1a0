#pragma once

#include <QtCore/QString>
#include <optional>

class QTextDocument;
struct TextRange;

// The plain text of one view's document, kept until the document changes: rebuilding it costs
// as much as the text is long. Owned by the view.
class PlainTextCache
{
public:
    // The whole text; the view's count of document changes tells when it is stale.
    QString text(const QTextDocument &document, quint64 changes) const;
    // The text of a range alone, from the kept text while it holds.
    QString text(const QTextDocument &document, quint64 changes, const TextRange &range) const;

private:
    // The document as it stood when the text was kept.
    struct Stamp
    {
        quint64 changes = 0;
        int revision = 0;
        int characterCount = 0;

        bool operator==(const Stamp &) const = default;
    };
    static Stamp stampOf(const QTextDocument &document, quint64 changes);

    mutable std::optional<Stamp> m_stamp;
    mutable QString m_text;
};
