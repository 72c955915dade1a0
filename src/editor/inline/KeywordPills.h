#pragma once

#include "model/inline/InlineKeywordRange.h"
#include "model/values/Date.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class MirvoTextView;
struct InlineKeyword;
class QMenu;
class QPainter;
class QRect;

// The keyword pills of one text view: the "mirvoKeyword" runs of its text as pills, making and
// removing keywords, the creation dates the pills keep across undo, the guard that keeps a pill
// within the term limits while the user types into it, and the pills' drawing, hit testing and
// popover. Owned by the view; what it edits goes through the view's edit primitives.
class KeywordPills
{
public:
    explicit KeywordPills(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static KeywordPills &of(const MirvoTextView &view);
    KeywordPills(const KeywordPills &) = delete;
    KeywordPills &operator=(const KeywordPills &) = delete;

    // The pill ranges, ordered by location and cached until the document changes; a keyword's
    // term as the text shows it.
    QList<InlineKeywordRange> inlineKeywordRanges() const;
    // Those that may meet the range: the cache when it holds, else only the runs near it.
    QList<InlineKeywordRange> inlineKeywordRangesAround(const TextRange &range) const;
    std::optional<QString> keywordTerm(const QUuid &id) const;
    std::optional<TextRange> keywordUnionRange(const QString &id) const;
    QList<TextRange> keywordRunRanges(const QString &id) const;
    // A selection that may become a keyword: trimmed of white space, one line of valid term
    // text without objects, links, reminder anchors, keywords or redaction.
    struct KeywordCandidate
    {
        TextRange range;
        QString term;
    };
    std::optional<KeywordCandidate> keywordCandidate(const TextRange &range) const;
    // "Make Keyword": a selection is marked when it is a candidate; at a caret the term is
    // inserted as a new keyword. The new keyword's id, or nothing when nothing changed.
    std::optional<QUuid> makeKeyword(const QString &term, const TextRange &range);
    std::optional<QUuid> applyKeyword(const TextRange &range, bool stripDelimiters);
    // The pill the selection touches, or the caret lies strictly inside; redacted pills never.
    std::optional<InlineKeywordRange> keywordAtSelection(const TextRange &selection) const;
    // "Remove Keyword": the pill's marks go, its text stays.
    void removeKeyword(const QUuid &id);
    // The creation dates a collection of the text's keywords takes: `stored`'s, then those of
    // pills the view held before, so a pill that comes back by undo is the keyword it was.
    QHash<QUuid, Date> keywordCreationDates(const QList<InlineKeyword> &stored) const;
    // The pills the view now holds, or was given to show.
    void rememberKeywordDates(const QList<InlineKeyword> &keywords);
    // Before typed or pasted text goes in: a pill it would push past the term limits is cut at
    // the caret, and white space ends the typing exception.
    void keywordTypingWillInsert(const QString &text);
    void guardKeywordBeforeInsertion(const QString &text);
    // Ends the typing exception that lets typed text join the pill the caret stands at.
    void endKeywordTypingException();
    // "Remove Keyword" for the pill at the selection, else "Make Keyword “…”" for a candidate;
    // true when an item was added.
    bool addKeywordMenuItems(QMenu &menu, const TextRange &selection, bool editable);

    // Drawing and hit testing (KeywordPills+Drawing.cpp), in viewport coordinates.
    QList<QRectF> keywordPillRects(const TextRange &range) const;
    std::optional<InlineKeywordRange> keywordHit(const QPointF &viewportPoint) const;
    bool isKeywordRangeUnredacted(const TextRange &range) const;
    void drawKeywordPills(QPainter &painter, const QRect &dirty) const;
    // A plain click on a pill (KeywordPills+Popover.cpp): the note's keyword popover opens
    // below the pill, or closes when it shows that pill or that click just closed it. False,
    // leaving the click to the text, without a popover, a term or a line to show under.
    bool clickKeywordPill(const InlineKeywordRange &pill);

private:
    void finishKeywordEdit(qsizetype location, qsizetype length);
    void removeKeywordMarks(const QList<TextRange> &ranges);

    MirvoTextView &m_view;
    // The keyword ranges and the document change they were read at.
    struct KeywordRangeCache
    {
        quint64 documentChanges = 0;
        QList<InlineKeywordRange> ranges;
    };
    mutable std::optional<KeywordRangeCache> m_cachedInlineKeywordRanges;
    QHash<QUuid, Date> m_keywordDates;
};
