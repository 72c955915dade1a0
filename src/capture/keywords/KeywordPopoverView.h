#pragma once

#include "model/keywords/KeywordIndex.h"

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>

class KeywordIndexService;
class QVBoxLayout;

// The keyword popover's content, 320 wide: the term with its note count and options ("Copy",
// "Remove Keyword"), the definition with "Open in …" when it lies elsewhere, the other notes
// that carry or mention the keyword (five, then "+N more in the graph"), up to eight keywords
// sharing a paragraph with it, and "Show in Graph". A related keyword's chip turns the popover
// to that keyword; the clicked pill's own actions then go. Built again whenever the index
// changes, reading "Indexing…" while the index has no such keyword.
class KeywordPopoverView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int width = 320;

    struct Actions
    {
        std::function<void()> close;
        // Takes the clicked pill out of its text; empty once the text view is gone.
        std::function<void()> removePill;
        std::function<void(const KeywordIndex::Keyword &keyword)> openDefinition;
        std::function<void(const QUuid &noteID, const QString &term)> openNote;
        std::function<void(const QString &keywordID)> showInGraph;
    };

    KeywordPopoverView(KeywordIndexService &service, const QString &term, const QUuid &noteID,
                       Actions actions, QWidget *parent = nullptr);

    // The id of the keyword shown; the clicked pill's at first.
    const QString &key() const { return m_key; }
    void showKeyword(const QString &key);
    // The term shown in the title: the keyword's, else the pill's own.
    QString term() const;

Q_SIGNALS:
    // After every build: the popover fits its size to the content.
    void rebuilt();

private:
    void rebuild();
    QWidget *makeHeader(const std::optional<KeywordIndex::Keyword> &keyword);
    void addBody(QVBoxLayout &column, const KeywordIndex::Keyword &keyword);
    QWidget *makeDefinition(const KeywordIndex::Keyword &keyword);
    QWidget *makeOtherNotes(const KeywordIndex::Keyword &keyword);
    QWidget *makeNoteRow(const QUuid &noteID, bool isAnchor, const QString &term);
    QWidget *makeRelated(const QList<KeywordIndex::Keyword> &related);
    QWidget *makeFooter();
    void copyTerm();
    void removePill();
    // The action runs after the popover closed, on what was captured before.
    void closeThen(const std::function<void()> &action);

    KeywordIndexService &m_service;
    QString m_fallbackTerm;
    QString m_initialKey;
    QString m_key;
    QUuid m_noteID;
    Actions m_actions;
    QPointer<QWidget> m_content;
};
