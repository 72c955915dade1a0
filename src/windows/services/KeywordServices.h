#pragma once

#include "model/keywords/KeywordIndex.h"
#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class KeywordGraphState;
class KeywordIndexService;
class QWidget;

// Tells the keyword views what changed on the windows' side.
class KeywordServicesChanges : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // canUndoKeywordRemoval may answer otherwise.
    void removalUndoChanged();
};

// What the keyword views (the pill popover, the shelves, the library) ask of the windows: the
// index, opening a keyword's notes on the desktop, the keyword graph, and taking back the
// latest removal of a keyword from every note. Implemented by KeywordWindowServices
// (windows/keywords/), one beside the store.
class KeywordServices
{
public:
    virtual ~KeywordServices() = default;

    virtual KeywordIndexService &keywordIndex() const = 0;

    // Both stop the chips' audio and wait for the Full Picture to go first. The definition
    // note opens with its defining pill selected; another note with the first occurrence of
    // the term selected.
    virtual void openKeywordDefinition(const KeywordIndex::Keyword &keyword) = 0;
    virtual void openNoteRevealingTerm(const QUuid &noteID, const QString &term) = 0;

    // The library's graph, centred on the keyword; nothing while there is no graph.
    virtual void showKeywordInGraph(const QString &keywordID) = 0;

    // What the library's graph keeps between uses; none while there is no graph.
    virtual KeywordGraphState *keywordGraphState() const = 0;

    virtual bool canUndoKeywordRemoval() const = 0;
    // The term of the removal taken back; none when there was nothing to take back.
    virtual std::optional<QString> undoKeywordRemoval() = 0;
    // The removals can no longer be taken back.
    virtual void forgetKeywordRemovals() = 0;
    // Every pill of the keyword out of every unlocked note, as one step that can be taken back.
    virtual void removeKeywordEverywhere(const KeywordIndex::Keyword &keyword) = 0;
    virtual KeywordServicesChanges &keywordChanges() const = 0;
    // Where the popover of the note's pill now stands, none once it closed: the note's own
    // chrome keeps clear of it.
    virtual void keywordPopoverMoved(const QUuid &noteID, const std::optional<Rect> &frame) = 0;
};

// A pill a click asked the popover for. The text view and its note window stay the editor's:
// the popover holds the view weakly and removes the pill only through `removePill`.
struct KeywordPillRequest
{
    QUuid pillID;
    QString term;
    QUuid noteID;
    QPointer<QWidget> textView;
    // The pill's first line, white space at its ends left out, in the text view's coordinates.
    QRectF pillRect;
    std::function<void()> removePill;
};

// The one keyword popover of the program, as the note text asks for it: implemented in
// capture/ and handed to the window manager by the app. A click on the pill whose popover is
// open, or that just closed it by itself, closes instead of opening again.
class KeywordPopoverPresenting
{
public:
    virtual ~KeywordPopoverPresenting() = default;

    virtual void show(const KeywordPillRequest &request) = 0;
    virtual void close() = 0;
    virtual bool isShowing(const QUuid &pillID) const = 0;
    virtual bool wasJustClosed(const QUuid &pillID) const = 0;
};
