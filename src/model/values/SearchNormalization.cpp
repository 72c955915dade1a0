#include "model/values/SearchNormalization.h"

#include "model/values/TextFolding.h"

#include <QtCore/QLocale>
#include <algorithm>

namespace SearchNormalization {

namespace {

// Appends the normalised characters one at a time: hyphens and whitespace end a word, and words
// are joined by one space. Writes into a buffer sized up front, as folding rarely lengthens text.
class NormalizedText
{
public:
    explicit NormalizedText(qsizetype capacity) : m_text(capacity, Qt::Uninitialized) {}

    void append(QChar c)
    {
        if (c.isSpace() || c == u'-') {
            m_spacePending = m_size > 0;
            return;
        }
        if (m_spacePending)
            put(u' ');
        m_spacePending = false;
        put(c);
    }
    QString take()
    {
        m_text.truncate(m_size);
        return std::move(m_text);
    }

private:
    void put(QChar c)
    {
        if (m_size == m_text.size())
            m_text.resize(std::max<qsizetype>(16, m_text.size() * 2));
        m_text.data()[m_size++] = c;
    }

    QString m_text;
    qsizetype m_size = 0;
    bool m_spacePending = false;
};

} // namespace

QString normalized(QStringView text)
{
    // Folding and lower-casing work character by character, so plain ASCII, most of what is
    // searched, is lower-cased in place and only the runs beyond it go through the folding.
    const QLocale locale;
    NormalizedText result(text.size());
    qsizetype index = 0;
    while (index < text.size()) {
        const char16_t unit = text[index].unicode();
        if (unit < 0x80) {
            result.append(QChar(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit));
            ++index;
            continue;
        }
        qsizetype end = index + 1;
        while (end < text.size() && text[end].unicode() >= 0x80)
            ++end;
        const QString folded = locale.toLower(
            TextFolding::foldedCaseDiacriticsAndWidth(text.sliced(index, end - index)));
        for (const QChar c : folded)
            result.append(c);
        index = end;
    }
    return result.take();
}

QStringList words(QStringView text)
{
    QStringList pieces;
    qsizetype start = -1;
    for (qsizetype index = 0; index <= text.size(); ++index) {
        const bool atBreak = index == text.size() || text[index].isSpace();
        if (atBreak && start >= 0) {
            pieces.append(text.sliced(start, index - start).toString());
            start = -1;
        } else if (!atBreak && start < 0) {
            start = index;
        }
    }
    return pieces;
}

} // namespace SearchNormalization
