/*
 * Sorts editor events into two kinds of work: text, caret and locale events go through
 * scheduleParse to runParse, while scrolling, layout and resizing just place the held offers
 * again. runParse first edits the live results, then takes the base suggestions cached under the
 * content stamp, or walks the text for new ones. offerBaseSuggestions merges in the caret line's
 * offer and drops dismissed ones before offer hands the list to the overlay. Keys read that list
 * back from the overlay, so they act on what was last offered.
 */
#include "editor/smartcalc/SmartCalcController.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/host/NoteWindowHost.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/smartcalc/BackgroundSuggestionPass.h"
#include "editor/smartcalc/SmartCalcOverlay.h"
#include "editor/smartcalc/SmartCalcResultAnimator.h"
#include "editor/smartcalc/SmartCalcText.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/NoteDocumentLayout.h"
#include "model/richtext/AttributedText.h"
#include "model/smartcalc/CaretSuggestion.h"
#include "model/smartcalc/DefinitionRoster.h"
#include "platform/process/LaunchPhase.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using SmartCalc::LiveCalcAction;
using SmartCalc::Suggestion;

namespace {

// A first walk over a note this long would hold the main thread for tens of milliseconds.
constexpr qsizetype longNoteLength = 200'000;

} // namespace

SmartCalcController::SmartCalcController(MirvoTextView &view)
    : m_view(&view), m_overlay(std::make_unique<SmartCalcOverlay>(view)),
      m_animator(std::make_unique<SmartCalcResultAnimator>(view)),
      m_rosters(std::make_unique<SmartCalc::DefinitionRosterCache>())
{
    // Both handlers are in place before installObservers, whose last step asks for the first
    // parse.
    m_overlay->clickHandler = [this](const Suggestion &suggestion) { accept(suggestion); };
    m_overlay->styleProvider = [this](qsizetype location) { return styleAt(location); };
    installObservers();
}

SmartCalcController::~SmartCalcController()
{
    teardown();
}

void SmartCalcController::installObservers()
{
    MirvoTextView *view = m_view;
    m_connections.append(connect(view->document(), &QTextDocument::contentsChange, this,
                                 [this](int, int, int) {
        m_animator->cancelAllDeferred();
        // While m_applying is set the recorded step stays as it was, so a rewrite does not become
        // its own cause. An undo or redo being replayed records 0 instead of the latest step.
        if (!m_applying && m_view) {
            const NoteUndo *undo = m_view->mirvoUndoManager();
            m_causeStep = NoteUndoRegistration::isReplaying(*undo) ? 0 : undo->latestStep();
        }
        scheduleParse(true);
    }));
    m_connections.append(connect(view, &MirvoTextView::textDidChange, this, [this] {
        if (m_view && !m_view->isApplyingIncomingContent())
            m_hasLocalEdit = true;
    }));
    // A caret move changes no results, but it still needs a parse because the caret line's offer
    // is merged for the current position.
    m_connections.append(connect(view, &MirvoTextView::selectionDidChange, this,
                                 [this] { scheduleParse(false); }));
    m_connections.append(connect(view, &QTextEdit::cursorPositionChanged, this,
                                 [this] { scheduleParse(false); }));
    if (QScrollArea *scrollArea = view->enclosingScrollArea()) {
        m_connections.append(connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged,
                                     this, [this] { showLastSuggestions(); }));
    }
    // After layout the ghosts follow the lines.
    m_connections.append(connect(view->noteLayout(), &QAbstractTextDocumentLayout::update, this,
                                 [this] { showLastSuggestions(); }));
    view->installEventFilter(this);
    scheduleParse(true);
}

bool SmartCalcController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        if (event->type() == QEvent::Resize) {
            showLastSuggestions();
        } else if (event->type() == QEvent::LocaleChange) {
            // Raising the flag makes runParse keep the rewriting actions, which it drops for a
            // note without a local edit. The text itself has not changed here, so nothing else
            // would raise it.
            m_hasLocalEdit = true;
            scheduleParse(true);
        }
    }
    return false;
}

void SmartCalcController::showLastSuggestions()
{
    if (m_tornDown || (m_overlay->lastSuggestions().isEmpty() && m_overlay->ghosts().empty()))
        return;
    // Placing ghosts asks for line positions, which may report layout again.
    static bool placing = false;
    // The flag is static, so it is shared by all controllers: a nested call returns here whichever
    // view it comes from.
    if (placing)
        return;
    placing = true;
    m_overlay->update(m_overlay->lastSuggestions());
    placing = false;
}

void SmartCalcController::offer(const QList<Suggestion> &suggestions)
{
    // Compared before the update, while the overlay still holds the old list. An equal list is
    // still passed on, but it emits no signal.
    const bool changed = suggestions != m_overlay->lastSuggestions();
    m_overlay->update(suggestions);
    if (changed)
        Q_EMIT offersChanged();
}

bool SmartCalcController::isParsePending() const
{
    // The posted parse clears its flag before it runs, so a background walk that outlasts it has
    // to be asked about separately.
    return m_pendingParse || (m_longNotePass && m_longNotePass->isWalking());
}

void SmartCalcController::teardown()
{
    // The destructor calls this too, so after an explicit teardown the second call ends here.
    // Setting the flag first also keeps the steps below from scheduling a parse or placing ghosts.
    if (std::exchange(m_tornDown, true))
        return;
    m_longNotePass.reset();
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_view)
        m_view->removeEventFilter(this);
    m_animator->cancelAll();
    m_overlay->clear();
}

void SmartCalcController::scheduleParse(bool recompute)
{
    if (m_tornDown)
        return;
    // The request is only ever raised here, never lowered: an edit followed by a caret move in the
    // same burst gives one parse, and it still recomputes.
    if (recompute)
        m_needsRecompute = true;
    if (std::exchange(m_pendingParse, true))
        return;
    // A launch shows its notes first; their results follow the first paint.
    LaunchPhase::afterLaunchPaint(this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the parse runs, because the parse's own rewrites change the
                // document and must be able to schedule a following one.
                m_pendingParse = false;
                runParse();
            },
            Qt::QueuedConnection);
    });
}

void SmartCalcController::holdParsesWhileLoading(bool loading)
{
    // Only the change from held to not held schedules a parse. Passing false is enough, since
    // runParse returns before it clears m_needsRecompute and an earlier request is therefore still
    // waiting.
    if (std::exchange(m_heldByLoad, loading) && !loading)
        scheduleParse(false);
}

bool SmartCalcController::isDragInProgress() const
{
    const NoteWindowHost *host = NoteWindowHost::of(m_view);
    const NoteWindowServices *services = host ? host->services() : nullptr;
    return services && services->isNoteOrStackDragging();
}

void SmartCalcController::runParse()
{
    MirvoTextView *view = m_view;
    // These returns come before any state is consumed, so a parse turned away by a load, a drag or
    // a composition leaves its recompute request for the next one.
    if (m_tornDown || !view || m_heldByLoad || isDragInProgress() || view->hasMarkedText())
        return;
    const bool recompute = std::exchange(m_needsRecompute, false);
    if (recompute) {
        AttributedText storage = SmartCalcText::liveCalcStorage(*view);
        QList<LiveCalcAction> actions = m_refreshPass.actions(storage);
        if (!m_hasLocalEdit) {
            // A note only opened gets its marks repaired, none of its text rewritten.
            actions.removeIf([](const LiveCalcAction &action) {
                using Kind = LiveCalcAction::Kind;
                return action.kind != Kind::detach && action.kind != Kind::stamp &&
                       action.kind != Kind::stampStored;
            });
        }
        // The actions change the text, so the storage is read again before the adoption pass walks
        // it; otherwise that pass would work from positions that no longer hold.
        if (!actions.isEmpty()) {
            applyLiveCalcActions(actions);
            storage = SmartCalcText::liveCalcStorage(*view);
        }
        const QList<LiveCalcAction> adopted = m_adoptionPass.actions(storage);
        if (!adopted.isEmpty())
            applyLiveCalcActions(adopted);
    }
    // The edits above run other code, and m_view turns null if the view is destroyed meanwhile,
    // while the plain pointer would not show it.
    if (!m_view)
        return;
    // Taken after the rewrites, so the stamp and the text both describe the note as it now stands.
    const qint64 stamp = view->contentChangeStamp();
    const QString text = view->string();
    // A caret move alone finds a matching stamp and reuses the base suggestions. A recompute walks
    // again even with an equal stamp, as after a locale change that touched no text.
    if (!m_baseSuggestions || recompute || m_baseSuggestions->stamp != stamp) {
        if (text.size() > longNoteLength) {
            if (!m_longNotePass)
                m_longNotePass = std::make_unique<BackgroundSuggestionPass>(
                    [this](qint64 walked, const QString &walkedText,
                           const QList<Suggestion> &suggestions) {
                        // A newer edit asked for its own walk.
                        if (!m_view || m_view->contentChangeStamp() != walked)
                            return;
                        m_baseSuggestions = BaseSuggestions{walked, suggestions};
                        // A drag or a composition under way shows them when it ends.
                        if (!isDragInProgress() && !m_view->hasMarkedText())
                            offerBaseSuggestions(walkedText);
                    });
            // A caret moved meanwhile waits for the walk under way.
            if (recompute || !m_longNotePass->isWalking(stamp))
                m_longNotePass->walk(text, stamp);
            // Nothing is offered yet: the overlay keeps its present list until the walk's callback
            // delivers one for this stamp.
            return;
        }
        m_baseSuggestions = BaseSuggestions{stamp, m_suggestionPass.suggestions(text)};
    }
    offerBaseSuggestions(text);
}

void SmartCalcController::offerBaseSuggestions(const QString &text)
{
    const TextRange selection = m_view->selectedRange();
    QList<Suggestion> shown = m_baseSuggestions->suggestions;
    // The caret's offer goes into a copy, so the cached base list stays independent of where the
    // caret is. A selection gets the base list alone.
    if (selection.length == 0 && selection.location >= 0)
        shown = SmartCalc::mergeCaretSuggestion(text, selection.location, shown, *m_rosters);
    // Dismissals are keyed by the line's text, not its position, so they survive edits above the
    // line, and equal lines are hidden together. A text stays in the set only while some offer's
    // line still carries it: dismiss "2+3=", change it to "2+4=", and the new text is offered.
    if (!m_escSuppressedLineTexts.isEmpty()) {
        QSet<QString> stillSuppressed;
        shown.removeIf([&](const Suggestion &suggestion) {
            if (suggestion.lineRange.end() > text.size())
                return false;
            const QString line = text.mid(suggestion.lineRange.location, suggestion.lineRange.length);
            if (!m_escSuppressedLineTexts.contains(line))
                return false;
            stillSuppressed.insert(line);
            return true;
        });
        m_escSuppressedLineTexts = stillSuppressed;
    }
    offer(shown);
}

bool SmartCalcController::handleKeyDown(const QKeyEvent &event)
{
    MirvoTextView *view = m_view;
    if (m_tornDown || !view || view->hasMarkedText())
        return false;
    const TextRange selection = view->selectedRange();
    const QList<Suggestion> &last = m_overlay->lastSuggestions();
    if (event.key() == Qt::Key_Escape) {
        if (m_overlay->ghosts().empty() || selection.length != 0)
            return false;
        const qsizetype caret = selection.location;
        // Both ends count as on the line: for a line from 10 to 15, carets 10 and 15 both match.
        const auto found = std::find_if(last.cbegin(), last.cend(), [caret](const Suggestion &s) {
            return s.lineRange.location <= caret && caret <= s.lineRange.end();
        });
        if (found == last.cend())
            return false;
        // Copied because `last` refers to the overlay's own list, which offer replaces below.
        // Adding the line's text to the set keeps the next parse from bringing the offer back.
        const Suggestion dismissed = *found;
        if (dismissed.lineRange.end() <= view->textLength())
            m_escSuppressedLineTexts.insert(view->string(dismissed.lineRange));
        QList<Suggestion> remaining = last;
        remaining.removeAll(dismissed);
        offer(remaining);
        return true;
    }
    if (selection.length != 0)
        return false;
    const auto suggestion = m_overlay->suggestionAtCaret(selection.location);
    if (!suggestion)
        return false;
    // The keypad modifier is not in this mask, so Enter on the numeric keypad still accepts.
    if (event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Right:
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Tab:
        // When the offer is refused this is false, and the key is reported as unused.
        return accept(*suggestion);
    default:
        return false;
    }
}

std::optional<std::pair<QFont, QColor>> SmartCalcController::styleAt(qsizetype location) const
{
    const MirvoTextView *view = m_view;
    // The end of the text is refused too, as no character there carries a format: in a text of 10,
    // the last valid location is 9.
    if (!view || location < 0 || location >= view->textLength())
        return std::nullopt;
    const QTextCharFormat format = TextFormats::formatAt(*view->document(), location);
    const QFont font = TextFormats::font(format, view->baseFont(), view->baseFontSize());
    return std::pair(font, resultColor(format));
}

QColor SmartCalcController::resultColor(const QTextCharFormat &format) const
{
    // The text's own colour wins, then the view's if it is valid, then the application palette's.
    if (const auto own = TextFormats::foreground(format))
        return *own;
    if (m_view && m_view->textColor().isValid())
        return m_view->textColor();
    return QApplication::palette().color(QPalette::Text);
}
