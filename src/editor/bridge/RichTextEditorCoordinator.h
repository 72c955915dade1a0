#pragma once

#include "editor/textview/MirvoTextViewMutationObserver.h"
#include "editor/bridge/RichTextEditor.h"
#include "model/richtext/AttributedText.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <memory>

class EditorPersistenceSafety;
class MirvoTextView;
class Scheduler;
class TextDocumentLoad;

// The long-lived half of a note's editor: it outlives every rebuild of the RichTextEditor
// value and the text view itself. It loads the record's content into the view, reacts to the
// view's edits, and hands what was typed to the note's callbacks 0.15 s after the last change
// of a burst (at once after a command; again every 0.5 s while serialising fails), holding a
// lease of unpersisted edits meanwhile. Pending work holds the coordinator and the values it
// needs, never the view. A long text enters the view a slice per turn of the event loop, the
// view read-only meanwhile; until its last slice is in nothing of the view is persisted, so a
// half-loaded text is never written over the stored one. Main thread only.
class RichTextEditor::Coordinator final : public MirvoTextViewMutationObserver,
                                          public std::enable_shared_from_this<Coordinator>
{
public:
    static constexpr double typingDelay = 0.15;
    static constexpr double retryDelay = 0.5;
    // Texts from this length on load in slices: the first at once (more than a window shows),
    // the rest one per turn.
    static constexpr qsizetype slicedLoadLength = 200'000;
    static constexpr qsizetype firstSliceLength = 50'000;
    static constexpr qsizetype sliceLength = 250'000;

    struct PersistenceSnapshot
    {
        QString text;
        std::optional<AttributedText> attributed;
        qsizetype storageLength = 0;
        QList<LiveCalc> liveCalcs;
        QList<FontRun> fontRuns;
        QList<HeadingRun> headingRuns;
        QList<TextReminderAnchorPosition> reminderPositions;
        QList<InlineKeyword> keywords;
        qint64 contentStamp = 0;
    };

    static std::shared_ptr<Coordinator> make(const RichTextEditor &parent, Scheduler &scheduler,
                                             EditorPersistenceSafety &safety);
    ~Coordinator() override;

    const RichTextEditor &parent() const { return m_parent; }
    void setParent(const RichTextEditor &parent) { m_parent = parent; }
    MirvoTextView *textView() const;
    // Connects the view's notifications; the view calls back through weak references only.
    void attach(MirvoTextView &view);

    // Content and appearance, applied on creation and on every update.
    void applyIncomingContent(MirvoTextView &view, const RichTextEditor &value);
    void applyAppearance(MirvoTextView &view, const RichTextEditor &value);
    // Every kind's list into the view's host; an equal list (our own change coming back
    // through the store) does nothing.
    void applyFloatingObjects(MirvoTextView &view, const RichTextEditor &value);
    // The note's inline checklists into the view's controller, and its changes back to the
    // note on a later turn (the last list of a turn, once), even when the view is gone by then.
    void applyInlineChecklists(MirvoTextView &view, const RichTextEditor &value);
    // A change still waiting for its turn goes to the note now.
    void deliverInlineChecklistChange();
    // The note's feature switches and where inserted images go.
    void applySwitches(MirvoTextView &view, const RichTextEditor &value);
    // The embedded title strip, the last step of every application (+Title.cpp).
    void applyScrollingTitle(MirvoTextView &view, const RichTextEditor &value);
    void applyTitleAccessory(MirvoTextView &view, const RichTextEditor &value);
    // True while a text still enters the view in slices.
    bool isLoadingText() const { return m_slicedLoad != nullptr; }
    // The program is ending: the load under way takes no more slices, and stays a load, so
    // nothing writes the part in the view over the stored text.
    void stopLoadingSlices();
    // Runs once the last slice of a text is in, for the parts of the note that want the whole.
    std::function<void()> onTextLoaded;
    // After a load, the inline markers are matched with their controllers once.
    void recoverInlineMarkers(MirvoTextView &view, const RichTextEditor &value);
    // Ratings and tallies (+RatingsTallies.cpp): text about to be loaded has its items matched
    // with the note's lists before it enters the view; every application hands the controllers
    // the note's lists and callbacks (and what the load adopted); every edit that is not an
    // undo or redo drops the records whose character went.
    void adoptLoadedRatingsAndTallies(AttributedText &text, const RichTextEditor &value);
    void applyRatingsAndTallies(MirvoTextView &view, const RichTextEditor &value);
    void pruneRatingsAndTallies(MirvoTextView &view);
    // The blocks of the cards in the text (+CodeBlocks.cpp): the note's list and callback,
    // the cards drawn again when the list or the theme changed.
    void applyCodeBlocks(MirvoTextView &view, const RichTextEditor &value);
    // An open count editor is ended and the lists' waiting reports go out now.
    void deliverRatingAndTallyChanges(MirvoTextView &view);

    // The view's notifications.
    void textDidChange();
    void textDidEndEditing();
    void textViewDidChangeSelection();
    bool routeEditorLinkClick(const QString &link);

    // Persistence.
    void scheduleEditorPersistence() override;
    void schedulePersistenceWork(double delaySeconds);
    // `afterTypingPause`: the work waited out the typing delay, and the store may count it.
    void runScheduledPersistence(bool afterTypingPause);
    bool persistEditorSnapshot();
    bool persistEditorSnapshotDeferred();
    void flushOnDismantle();
    // Hands whatever is pending to the callbacks now, even a delivery held for the next turn;
    // true when nothing is left pending.
    bool flushNow();
    void publishFormattingState();

    bool hasPersistenceLease() const { return m_hasPersistenceLease; }
    bool hasPendingPersistence() const { return m_pendingPersistence.isPending(); }
    bool hasLoadedInitialContent() const { return m_hasLoadedInitialContent; }
    const QString &lastKnownText() const { return m_lastKnownText; }
    const std::optional<QByteArray> &lastKnownRichTextDataV2() const
    {
        return m_lastKnownRichTextDataV2;
    }

private:
    Coordinator(const RichTextEditor &parent, Scheduler &scheduler,
                EditorPersistenceSafety &safety);

    // The objects' side of attach and applyAppearance, with the objects' hosting: record
    // changes to the note, the text colour, the tables' fonts and colours, and a redraw of
    // image and video views in the note's colours.
    void attachFloatingObjects(MirvoTextView &view);
    void applyFloatingObjectsForeground(MirvoTextView &view, const RichTextEditor &value);
    void refreshFloatingTableAppearance(MirvoTextView &view);
    void redrawFloatingMediaViews(MirvoTextView &view);

    // What one successful attempt hands over, and to whom.
    struct Delivery
    {
        QString text;
        std::optional<QByteArray> richTextDataV2;
        PersistenceSnapshot snapshot;
        bool liveCalcsChanged = false;
        bool fontRunsChanged = false;
        bool headingRunsChanged = false;
        bool reminderPositionsChanged = false;
        bool keywordsChanged = false;
        QPointer<MirvoTextView> view;
    };

    void takeLease();
    void dropLease();
    PersistenceSnapshot capture(MirvoTextView &view) const;
    // One attempt; the delivery runs now or on the next turn of the main loop.
    bool persist(bool deferred);
    void deliver(const Delivery &delivery);
    void deliverPending();
    void finishDelivery(const Delivery &delivery);
    void applyEmptyPlainState(MirvoTextView &view, const RichTextEditor &value);
    // What follows putting a loaded text into the view: selection, runs, keywords, history.
    void finishLoad(MirvoTextView &view, const RichTextEditor &value, const QString &textToLoad,
                    TextRange remembered, bool keepsOwnFonts);
    // The sliced load (+SlicedLoad.cpp).
    struct SlicedLoad;
    void startSlicedLoad(MirvoTextView &view, const RichTextEditor &value, AttributedText text,
                         TextRange remembered, bool keepsOwnFonts);
    void postNextSlice();
    void continueSlicedLoad();
    // A load of this value's content is under way.
    bool isLoadingSlices(const RichTextEditor &value) const;
    // The view takes edits again as it did before the load.
    void endSlicedLoad(MirvoTextView &view);
    static void holdSmartCalc(MirvoTextView &view, bool loading);
    // The next applyAppearance sets the note's look as on a new view, over the whole text.
    void forgetAppliedAppearance();
    // Looking for missing fonts resolves every font the note uses, so it runs only when one of
    // them, or the installed font set, changed.
    void checkForMissingFonts(const RichTextEditor &value);
    void setTypingAttributes(MirvoTextView &view, const RichTextEditor &value, bool initial);
    // Calls a callback of the current value through a copy: what it does (a store change)
    // may bring the next value at once, and that would destroy the callback while it runs.
    template<class Callback, class... Arguments>
    static void callHeld(const Callback &callback, const Arguments &...arguments)
    {
        if (const Callback held = callback)
            held(arguments...);
    }

    RichTextEditor m_parent;
    Scheduler &m_scheduler;
    EditorPersistenceSafety &m_safety;
    QObject m_context; // scheduled work dies with the coordinator
    QPointer<MirvoTextView> m_textView;
    bool m_isNormalizingList = false;

    QString m_lastKnownText;
    std::optional<QByteArray> m_lastKnownRichTextData;
    std::optional<QByteArray> m_lastKnownRichTextDataV2;
    double m_lastAppliedFontSize;
    double m_lastAppliedTextOpacity;
    QString m_lastAppliedTextColorHex = QStringLiteral("?");
    QString m_lastAppliedPaperHex = QStringLiteral("?");
    std::optional<NoteFontStyle> m_lastAppliedFontStyle;
    std::optional<NoteFontChoice> m_lastAppliedFontChoice;
    std::optional<QStringList> m_lastAppliedRainbow;

    struct FontCheckInputs
    {
        QUuid noteID;
        NoteFontChoice noteFont;
        QList<NoteFontChoice> runFonts;
        int fontSetGeneration = 0;

        bool operator==(const FontCheckInputs &) const = default;
    };
    std::optional<FontCheckInputs> m_lastFontCheck;

    ScheduledWork m_pendingPersistence;
    bool m_persistingAfterTypingPause = false;
    QUuid m_persistenceToken;
    bool m_hasPersistenceLease = false;
    std::optional<PersistenceSnapshot> m_detachedSnapshot;
    std::unique_ptr<Delivery> m_pendingDelivery; // held for the next turn
    bool m_hasLoadedInitialContent = false;
    bool m_needsInlineMarkerRecovery = false;
    QList<InlineRating> m_adoptedRatings;
    std::optional<QList<InlineChecklist>> m_pendingInlineChecklists;
    QList<InlineTally> m_adoptedTallies;
    bool m_hasSetInitialTypingAttributes = false;
    bool m_lastAppliedDefaultUnderline = false;
    std::optional<QString> m_lastEmptyPlainStateKey;
    std::unique_ptr<SlicedLoad> m_slicedLoad;
};
