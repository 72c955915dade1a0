/*
 * Keeps one slot per floating kind for a text view and passes loading, layout and footnote
 * requests between the slots, the views and the text view. Slots reach back into the host through
 * a small context object, mainly to ask for a refresh of wrap and content height. Work that
 * touches several kinds runs inside a layout batch, whose depth counter holds those refreshes back
 * until the outermost batch ends. The mutation handler is kept in the host as well as in the
 * slots, so slots installed later receive it too.
 */
#include "objects/hosting/FloatingObjectHost.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/layout/TextContentHeight.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/AssignIfChanged.h"
#include "objects/footnotes/FootnotePopoverPresenter.h"
#include "objects/footnotes/NoteFloatingFootnotes.h"
#include "objects/hosting/FloatingHostContext.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectView.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QScrollArea>
#include <algorithm>

namespace {

// The host's answers to its slots, so that the host's includers need not know the interface.
class HostContext final : public FloatingHostContext
{
public:
    // Runs while the host is still being constructed, so it may only store the reference. The host
    // owns this object, which therefore does not outlive it.
    explicit HostContext(FloatingObjectHost &host) : m_host(host) {}

    QWidget *objectLayer() const override { return m_host.objectLayer(); }
    NoteUndo *undoManager() const override { return m_host.undoManager(); }
    bool isSelectAllActive() const override { return m_host.isSelectAllActive(); }
    FloatingFootnotes &footnotes() const override { return m_host.footnotes(); }
    QSet<QUuid> multiSelectedIDs() const override { return m_host.multiSelectedIDs(); }
    std::optional<QString> noteReferenceTitle(const QUuid &noteID) const override
    {
        return m_host.noteReferenceTitle(noteID);
    }
    void refreshWrapAndContentHeight() override { m_host.refreshWrapAndContentHeight(); }

private:
    FloatingObjectHost &m_host;
};

} // namespace

// Members initialise in the order the header declares them: m_footnotes reads m_noteFootnotes, so
// it must stay declared after it.
FloatingObjectHost::FloatingObjectHost(MirvoTextView &textView)
    : QObject(&textView), m_textView(textView), m_context(std::make_unique<HostContext>(*this)),
      m_kinds(std::make_unique<KindEntry[]>(floatingKindCount)),
      m_noteFootnotes(std::make_unique<NoteFloatingFootnotes>(FootnotePopoverPresenter::shared())),
      m_footnotes(m_noteFootnotes.get())
{
    // The default wrap; the member is public, so another handler can take its place.
    wrapRefresher = [this] {
        refreshWrapBands();
    };
    // Brings the text view's resize events to eventFilter(), which starts the width check.
    textView.installEventFilter(this);
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
FloatingObjectHost::~FloatingObjectHost() = default;

// Takes ownership and destroys any slot of the same kind, so pointers to the earlier slot dangle
// afterwards.
void FloatingObjectHost::installSlot(std::unique_ptr<FloatingKindSlotBase> slot)
{
    KindEntry &entry = m_kinds[floatingKindIndex(slot->kind())];
    // The kind's delete rule and select hook were set for the slot being replaced and read it:
    // they go with it.
    if (entry.slot) {
        entry.deleteSelectedRule = nullptr;
        entry.selectHook = nullptr;
    }
    entry.slot = std::move(slot);
    if (m_mutationHandler)
        entry.slot->setRecordMutationHandler(m_mutationHandler);
}

// Keeps the inline room of InstalledSlots large enough for every kind; a further kind beyond it
// fails the build instead of causing allocations.
static_assert(floatingKindCount <= FloatingObjectHost::installedSlotRoom);

// Returns a snapshot: a kind installed while a caller loops over it does not disturb the loop, but
// is not visited either.
FloatingObjectHost::InstalledSlots FloatingObjectHost::installedSlots() const
{
    InstalledSlots slots;
    for (const FloatingKind kind : allFloatingKinds)
        if (FloatingKindSlotBase *s = installedSlot(kind))
            slots.append(s);
    return slots;
}

QWidget *FloatingObjectHost::objectLayer() const
{
    return m_textView.viewport();
}

NoteUndo *FloatingObjectHost::undoManager() const
{
    return m_textView.mirvoUndoManager();
}

bool FloatingObjectHost::isSelectAllActive() const
{
    return isFloatingSelectAllActive(m_textView);
}

QSet<QUuid> FloatingObjectHost::multiSelectedIDs() const
{
    return floatingMultiSelectedIDs(m_textView);
}

FloatingObjectView *FloatingObjectHost::liveView(const QUuid &id) const
{
    for (FloatingKindSlotBase *s : installedSlots())
        if (FloatingObjectView *view = s->liveView(id))
            return view;
    return nullptr;
}

QList<FloatingObjectView *> FloatingObjectHost::liveViews() const
{
    QList<FloatingObjectView *> views;
    for (FloatingKindSlotBase *s : installedSlots())
        views += s->liveViews();
    return views;
}

void FloatingObjectHost::beginLayoutBatch()
{
    ++m_layoutBatchDepth;
}

// Batches nest: with two open, the first end only lowers the depth from 2 to 1 and the second
// refreshes. An end without a begin is ignored, so the depth never goes negative.
void FloatingObjectHost::endLayoutBatch()
{
    if (m_layoutBatchDepth <= 0)
        return;
    if (--m_layoutBatchDepth == 0)
        refreshWrapAndContentHeight();
}

void FloatingObjectHost::refreshWrapAndContentHeight()
{
    updateFloatingExclusionPaths();
    updateFloatingContentHeight();
}

// Returns early in an open batch without noting the request, because endLayoutBatch() refreshes in
// any case. The signal goes out even when no refresher is set.
void FloatingObjectHost::updateFloatingExclusionPaths()
{
    if (isLayoutBatchOpen())
        return;
    if (wrapRefresher)
        wrapRefresher();
    Q_EMIT floatingExclusionPathsUpdated();
}

// Starts at 0, so the result is 0 both without objects and when every frame ends above the top;
// callers that must tell these apart check for frames themselves.
double FloatingObjectHost::lowestFloatingObjectBottom() const
{
    double lowest = 0;
    for (FloatingKindSlotBase *s : installedSlots())
        for (const Rect &frame : s->layoutFrames())
            lowest = std::max(lowest, frame.maxY());
    return lowest;
}

void FloatingObjectHost::updateFloatingContentHeight()
{
    if (isLayoutBatchOpen())
        return;
    // The text view weighs the lowest object against its text and keeps its scroll position.
    const auto slots = installedSlots();
    // Keeps "no objects" apart from a bottom of 0: frames ending at 120 and 340 pass on 340, while
    // no frames pass on nullopt.
    const bool anyFrame = std::any_of(slots.cbegin(), slots.cend(),
                                      [](const auto *s) { return !s->layoutFrames().isEmpty(); });
    m_textView.textContentHeight().updateFloatingContentHeight(
        anyFrame ? std::optional(lowestFloatingObjectBottom()) : std::nullopt);
}

// The batch turns the refreshes the slots ask for while reconciling into a single one at the end.
// Empty slots are skipped.
void FloatingObjectHost::reconcileAll()
{
    beginLayoutBatch();
    for (FloatingKindSlotBase *s : installedSlots())
        if (!s->isEmpty())
            s->reconcile();
    endLayoutBatch();
}

void FloatingObjectHost::loadFrom(const NoteRecord &record)
{
    // Set before the slots load, so that one reading noteColor() meanwhile gets the new note's
    // colour.
    m_noteColor = record.color;
    beginLayoutBatch();
    // A kind the note does not hold stays uninstalled; one it holds installs now.
    for (const FloatingKind kind : allFloatingKinds)
        if (installedSlot(kind) || recordHolds(record, kind))
            slot(kind).loadFrom(record);
    // Closed before noteLoaded is emitted, so listeners find wrap and content height already
    // refreshed, unless an outer batch is still open.
    endLayoutBatch();
    Q_EMIT noteLoaded();
}

void FloatingObjectHost::setRecordMutationHandler(
    std::function<void(const FloatingKindSlotBase::RecordMutation &)> handler)
{
    // Stored first, for installSlot() to give to kinds that are installed later.
    m_mutationHandler = std::move(handler);
    for (FloatingKindSlotBase *s : installedSlots())
        s->setRecordMutationHandler(m_mutationHandler);
}

void FloatingObjectHost::setFootnotes(FloatingFootnotes *footnotes)
{
    m_footnotes = footnotes ? footnotes : m_noteFootnotes.get();
}

void FloatingObjectHost::setFootnoteSource(FootnoteBalloonSource *source)
{
    m_noteFootnotes->setSource(source);
}

std::optional<QString> FloatingObjectHost::noteReferenceTitle(const QUuid &noteID) const
{
    const std::optional<FloatingNoteReferenceInfo> info = noteReferenceInfo(noteID);
    return info ? std::optional(info->title) : std::nullopt;
}

std::optional<FloatingNoteReferenceInfo> FloatingObjectHost::noteReferenceInfo(const QUuid &noteID) const
{
    return noteReferenceInfoResolver ? noteReferenceInfoResolver(noteID) : std::nullopt;
}

std::optional<Rect> FloatingObjectHost::footnoteAnchorOnScreen(const QUuid &footnoteID) const
{
    // A window has no handle until its native window is created; before that no screen position
    // can be given.
    if (!m_textView.window()->windowHandle())
        return std::nullopt;
    // The badge comes in its view's own coordinates, so its corner is mapped through that view;
    // the size is kept as it is.
    for (const FloatingObjectView *view : liveViews())
        if (const std::optional<QRectF> badge = view->footnoteAnchor(footnoteID))
            return ScreenSpace::fromQt(
                QRectF(view->mapToGlobal(badge->topLeft()), badge->size()));
    return std::nullopt;
}

void FloatingObjectHost::openFootnoteBalloon(const QUuid &footnoteID)
{
    m_footnotes->presentBalloon(footnoteID);
}

void FloatingObjectHost::scheduleFootnoteBalloon(const QUuid &footnoteID)
{
    // Posted with the host as context: a note closed meanwhile shows nothing.
    m_textView.scheduler().post(this, [this, footnoteID] { openFootnoteBalloon(footnoteID); });
}

void FloatingObjectHost::setForegroundHex(const std::optional<QString> &hex)
{
    // Setting the same colour again emits nothing, which spares the listening kinds a needless
    // update.
    if (!assignIfChanged(m_foregroundHex, hex))
        return;
    Q_EMIT foregroundHexChanged();
}
