#pragma once

#include "model/smartcalc/live/AdoptionPass.h"
#include "model/smartcalc/live/LiveCalcAction.h"
#include "model/smartcalc/live/RefreshPass.h"
#include "model/smartcalc/Suggestion.h"
#include "model/smartcalc/SuggestionPass.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <memory>
#include <optional>
#include <utility>

class BackgroundSuggestionPass;
class MirvoTextView;
class QColor;
class QFont;
class QKeyEvent;
class QTextCharFormat;
class SmartCalcOverlay;
class SmartCalcResultAnimator;
namespace SmartCalc {
class DefinitionRosterCache;
}

// Smart calc in one note text view. Watches the text, the selection, scrolling, size and
// locale; each burst of events costs one posted parse, which first brings the live results in
// the text up to date (rewrites only after an edit made here or a locale change, never for a
// note just loaded), then shows the offers of the note's lines as ghosts. Answers the keys and
// clicks that accept an offer, and Escape, which hides the caret line's offer.
//
// The rewrites a parse makes join the undo step of the edit that caused them, however late the
// parse runs, so one undo takes the typing and its recalculated results back together.
//
// The passes remember their last walk, so a keystroke costs the lines it reaches, not the note.
// A long note's offers are walked off the main thread and shown when the walk is done.
class SmartCalcController : public QObject
{
    Q_OBJECT

public:
    explicit SmartCalcController(MirvoTextView &view);
    ~SmartCalcController() override;

    void scheduleParse(bool recompute);
    // While a text loads in slices the parses wait for the whole of it.
    void holdParsesWhileLoading(bool loading);
    // True when the key was used: an accept key (Tab, Return, Enter, Right Arrow, no
    // modifier) at the end of a line with an offer, or Escape on a line with a ghost.
    bool handleKeyDown(const QKeyEvent &event);
    void teardown();
    // Writes the offer's text at the end of its line, its result marked live; false when the
    // offer no longer holds or the note refuses the change.
    bool accept(const SmartCalc::Suggestion &suggestion);
    void applyLiveCalcActions(const QList<SmartCalc::LiveCalcAction> &actions);

    bool hasLocalEdit() const { return m_hasLocalEdit; }
    void setHasLocalEdit(bool edited) { m_hasLocalEdit = edited; }
    bool isParsePending() const;
    SmartCalcOverlay &overlay() const { return *m_overlay; }
    SmartCalcResultAnimator &resultAnimator() const { return *m_animator; }
    std::optional<std::pair<QFont, QColor>> styleAt(qsizetype location) const;

Q_SIGNALS:
    // The offers the overlay holds changed (a parse, an Escape, an accepted offer).
    void offersChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void installObservers();
    void offer(const QList<SmartCalc::Suggestion> &suggestions);
    void runParse();
    bool isDragInProgress() const;
    QColor resultColor(const QTextCharFormat &format) const;
    void showLastSuggestions();
    void offerBaseSuggestions(const QString &text);

    QPointer<MirvoTextView> m_view;
    std::unique_ptr<SmartCalcOverlay> m_overlay;
    std::unique_ptr<SmartCalcResultAnimator> m_animator;
    QList<QMetaObject::Connection> m_connections;
    bool m_pendingParse = false;
    bool m_needsRecompute = false;
    bool m_hasLocalEdit = false;
    bool m_tornDown = false;
    bool m_applying = false;
    bool m_heldByLoad = false;
    // The undo step of the last edit made in the view, which the rewrites it causes join.
    quint64 m_causeStep = 0;
    QSet<QString> m_escSuppressedLineTexts;
    SmartCalc::LiveCalcActionPass m_refreshPass;
    SmartCalc::AdoptionPass m_adoptionPass;
    SmartCalc::SuggestionPass m_suggestionPass;
    // The definitions above the caret line, for its offer.
    std::unique_ptr<SmartCalc::DefinitionRosterCache> m_rosters;
    struct BaseSuggestions
    {
        qint64 stamp = 0;
        QList<SmartCalc::Suggestion> suggestions;
    };
    std::optional<BaseSuggestions> m_baseSuggestions;
    std::unique_ptr<BackgroundSuggestionPass> m_longNotePass; // made for the first long note
};
