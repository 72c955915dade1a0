/*
 * Keeps a phrase of known length at an anchor in a text view, rewriting it with each guess and
 * fixing it at the end. Document changes from elsewhere shift the anchor or raise a conflict,
 * while the writer's own are recognised by a flag.
 */
#include "editor/dictation/DictationWriter.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextInsertions.h"
#include "model/values/text/TextRange.h"

#include <QtGui/QTextDocument>
#include <algorithm>

DictationWriter::DictationWriter(MirvoTextView &view, qsizetype anchor)
    : m_view(&view), m_anchor(anchor), m_text(view.string())
{
    connect(view.document(), &QTextDocument::contentsChange, this,
            &DictationWriter::contentsChanged);
    connect(&view, &QObject::destroyed, this, &DictationWriter::viewGone);
}

MirvoTextView *DictationWriter::view() const
{
    return m_view;
}

bool DictationWriter::applyPartial(const QString &text)
{
    if (!write(text))
        return false;
    m_partialLength = text.size();
    return true;
}

bool DictationWriter::applyFinal(const QString &text)
{
    const QString written = text.endsWith(u' ') ? text : text + u' ';
    if (!write(written))
        return false;
    // With the anchor at 10, "hello" is written as six units and the next phrase starts at 16.
    m_anchor += written.size();
    m_partialLength = 0;
    return true;
}

bool DictationWriter::write(const QString &text)
{
    if (!m_view)
        return false;
    const qsizetype length = m_view->textLength();
    // The range is clamped, as the text may have become shorter than the anchor or phrase expects.
    const qsizetype start = std::min(m_anchor, length);
    const TextRange range{start, std::min(length - start, m_partialLength)};
    // contentsChange arrives during the replacement, so the flag must be set around it.
    m_applying = true;
    const bool written = m_view->textInsertions().replaceWithDictatedText(range, text);
    m_applying = false;
    m_text = m_view->string();
    if (written)
        m_anchor = start;
    return written;
}

void DictationWriter::contentsChanged(int position, int removed, int added)
{
    if (!m_view)
        return;
    // The snapshot is refreshed before the early returns, so the next comparison starts from
    // current text.
    const QString before = std::exchange(m_text, m_view->string());
    if (m_applying || !m_tracking)
        return;
    // Formatting alone: the same characters.
    if (removed == added && before.mid(position, removed) == m_text.mid(position, added))
        return;
    const qsizetype endBefore = qsizetype(position) + removed;
    // With the anchor at 10, replacing 3 units at 2 with 5 moves it to 12.
    if (m_anchor >= endBefore) {
        m_anchor = std::max<qsizetype>(0, m_anchor + added - removed);
        return;
    }
    if (position < m_anchor + m_partialLength)
        Q_EMIT conflictingEdit();
}
