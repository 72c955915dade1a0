#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class MirvoTextView;

// Writes what dictation hears into a note's text view at an anchor: each guess at the phrase
// being spoken replaces the previous one there, and its final text, with a trailing space, stays
// and moves the anchor past it. Edits others make are compared with the anchor once tracking is
// on: an edit before it (or ending at it) moves it; one that reaches into the phrase or across
// the anchor ends the dictation. Offsets are in UTF-16 units.
class DictationWriter final : public QObject
{
    Q_OBJECT
public:
    DictationWriter(MirvoTextView &view, qsizetype anchor);

    // False when the text view refused the text: the dictation ends.
    bool applyPartial(const QString &text);
    bool applyFinal(const QString &text);
    void setTracking(bool tracking) { m_tracking = tracking; }

    qsizetype anchor() const { return m_anchor; }
    qsizetype partialLength() const { return m_partialLength; }
    MirvoTextView *view() const;

Q_SIGNALS:
    // An edit from elsewhere touched the phrase or spanned the anchor.
    void conflictingEdit();
    // The text view went away (its window closed or its editor was unloaded).
    void viewGone();

private:
    bool write(const QString &text);
    void contentsChanged(int position, int removed, int added);

    QPointer<MirvoTextView> m_view;
    qsizetype m_anchor;
    qsizetype m_partialLength = 0;
    bool m_applying = false;
    bool m_tracking = false;
    // The text as of the last change: an edit that changed only formatting leaves it as it was.
    QString m_text;
};
