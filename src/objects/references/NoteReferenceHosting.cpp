#include "objects/references/NoteReferenceHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "model/note/ReminderAnchor.h"
#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/ReferenceCardSteps.h"
#include "platform/desktop/Fonts.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

constexpr double newEmbedHeight = 60;

bool hasEmbedCaption(const FloatingNoteReference &reference)
{
    return reference.caption && !reference.caption->isEmpty();
}

} // namespace

NoteReferenceHosting &NoteReferenceHosting::install(FloatingObjectHost &host)
{
    auto slot = std::make_unique<Slot>(host, floatingKindTraits<FloatingNoteReference>());
    Slot &installed = *slot;
    host.installSlot(std::move(slot));
    auto *hosting = new NoteReferenceHosting(host, installed);
    Slot::Adapter adapter;
    adapter.makeView = [hosting](const FloatingNoteReference &reference) {
        return hosting->makeView(reference);
    };
    adapter.updateView = [hosting](ReferenceCardView &view, const FloatingNoteReference &record) {
        hosting->layOut(view, record);
    };
    adapter.holdsFrame = [](ReferenceCardView &view, const FloatingNoteReference &) {
        return view.isDragging() || view.isResizing();
    };
    adapter.applyFrame = [hosting](ReferenceCardView &view, const FloatingNoteReference &record) {
        if (const Rect frame = hosting->frameFor(record); frame != view.frame())
            view.setFrame(frame);
    };
    installed.setAdapter(std::move(adapter));
    FloatingFootnoteSteps::removeWithRecords(host, installed);
    return *hosting;
}

NoteReferenceHosting *NoteReferenceHosting::of(const FloatingObjectHost &host)
{
    return host.slot(FloatingKind::noteReference)
        .lifetime()
        ->findChild<NoteReferenceHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

NoteReferenceHosting::NoteReferenceHosting(FloatingObjectHost &host, Slot &slot)
    : QObject(slot.lifetime()), m_host(host), m_slot(slot)
{
    askCaption = [](QWidget *parent, const QString &current) {
        return ReferenceCardSteps::promptForText(parent, tr("Edit Caption"), current);
    };
    askTitle = [](QWidget *parent, const QString &current) {
        return ReferenceCardSteps::promptForText(parent, tr("Rename Note"), current);
    };
}

double NoteReferenceHosting::naturalWidth(const QString &title)
{
    const QFontMetricsF metrics(Fonts::system(13));
    return std::clamp(metrics.horizontalAdvance(title) + 41, 100.0, widestBody);
}

double NoteReferenceHosting::badgeStripWidth(int badgeCount)
{
    return badgeCount <= 0 ? 0 : (badgeCount - 1) * 8 + 18 * badgeCount + 4;
}

int NoteReferenceHosting::badgeCount(const FloatingNoteReference &reference) const
{
    const bool reminded = m_host.textView().hasEnabledReminderAt(
        ReminderAnchor{ReminderAnchor::Kind::floatingNoteReference, reference.id, {}});
    return int(reminded) + int(reference.footnoteID.has_value());
}

std::optional<QString> NoteReferenceHosting::targetTitle(const QUuid &noteID) const
{
    return m_host.noteReferenceTitle(noteID);
}

Rect NoteReferenceHosting::frameFor(const FloatingNoteReference &reference) const
{
    const MirvoTextView &textView = m_host.textView();
    const double width =
        std::clamp(reference.widthPoints.value_or(naturalWidth(
                       targetTitle(reference.targetNoteID).value_or(tr("Missing note")))),
                   narrowestBody, widestBody);
    const double height = reference.heightPoints
                              ? std::clamp(*reference.heightPoints, lowestBody, tallestBody)
                              : lowestBody;
    const double bodyWidth = std::min(width, textView.floatingLayoutWidth() + 18);
    const double caption = hasEmbedCaption(reference) ? ReferenceCardView::captionStrip : 0;
    const double strip = badgeStripWidth(badgeCount(reference));
    const Point origin = FloatingObjectsShared::clampedOrigin(
        {reference.x - margin, reference.y - margin}, {margin, margin, bodyWidth, height},
        FloatingObjectsShared::contentBand(textView));
    return {origin, {strip + bodyWidth + 2 * margin, height + caption + 2 * margin}};
}

Rect NoteReferenceHosting::constrainedResizeFrame(const Rect &proposed, double stripWidth,
                                                  bool captioned) const
{
    const auto band = FloatingObjectsShared::contentBand(m_host.textView());
    const double available = std::clamp(band.maxX - band.minX, narrowestBody, widestBody);
    double left = proposed.minX() + margin;
    const double width =
        std::min(std::max(proposed.maxX() - stripWidth - left, narrowestBody), available);
    if (left < band.minX)
        left = band.minX;
    if (left + width > band.maxX)
        left = band.maxX - width;
    const double y = std::max(proposed.minY(), band.minY - margin);
    const double chrome = 2 * margin + (captioned ? ReferenceCardView::captionStrip : 0);
    const double height = std::clamp(proposed.height() - chrome, lowestBody, tallestBody) + chrome;
    return {left - margin, y, width + margin + stripWidth, height};
}

ReferenceCardView *NoteReferenceHosting::makeView(const FloatingNoteReference &reference)
{
    ReferenceCardView::Delegate delegate;
    delegate.click = [this](ReferenceCardView &view) {
        select(view.objectID());
    };
    delegate.drag = [this](ReferenceCardView &view, Point origin) {
        ReferenceCardSteps::dragLive(m_host, view, origin);
    };
    delegate.resize = [this](ReferenceCardView &view, const Rect &proposed) {
        view.setFrame(constrainedResizeFrame(proposed, view.cardLayout().stripWidth,
                                             view.cardLayout().captioned));
        view.update();
        m_host.refreshWrapAndContentHeight();
    };
    delegate.commit = [this](ReferenceCardView &view, bool resized) {
        commitGesture(view, resized);
    };
    delegate.open = [this](ReferenceCardView &view) {
        openTarget(view.objectID());
    };
    delegate.menu = [this](ReferenceCardView &view) {
        return makeMenu(view);
    };
    delegate.accessibleLabel = [this](const ReferenceCardView &view) {
        return m_slot.label(view.objectID());
    };
    delegate.accessibleActions = [this](ReferenceCardView &view) {
        const QPointer<ReferenceCardView> card(&view);
        const auto act = [this, card](void (NoteReferenceHosting::*operation)(const QUuid &)) {
            return [this, card, operation] {
                if (card)
                    (this->*operation)(card->objectID());
            };
        };
        return QList<FloatingObjectView::AccessibleAction>{
            {tr("Open"), act(&NoteReferenceHosting::openTarget)},
            {tr("Delete Note Embed"), act(&NoteReferenceHosting::deleteReference)}};
    };
    auto *view = new ReferenceCardView(reference.id, ReferenceCardView::Opening::click, true,
                                       std::move(delegate));
    layOut(*view, reference);
    view->setFrame(frameFor(reference));
    return view;
}

void NoteReferenceHosting::layOut(ReferenceCardView &view, const FloatingNoteReference &reference)
{
    const int badges = badgeCount(reference);
    view.setCardLayout(
        {margin, badgeStripWidth(badges) + margin, hasEmbedCaption(reference), badges});
    const auto own =
        FloatingObjectColors::resolvedColor(reference.customColorHex, reference.colorTheme);
    view.setContent({targetTitle(reference.targetNoteID).value_or(tr("Missing note")), tr("Note"),
                     reference.caption.value_or(QString()),
                     own ? std::optional(own->toQColor()) : std::nullopt});
}

std::unique_ptr<QMenu> NoteReferenceHosting::makeMenu(ReferenceCardView &view)
{
    auto menu = std::make_unique<QMenu>();
    const auto item = [&](const QString &title,
                          void (NoteReferenceHosting::*operation)(const QUuid &)) {
        ReferenceCardSteps::addAction(*menu, title, view, [this, operation](ReferenceCardView &v) {
            (this->*operation)(v.objectID());
        });
    };
    item(tr("Open"), &NoteReferenceHosting::openTarget);
    item(tr("Rename Note…"), &NoteReferenceHosting::editTitle);
    item(tr("Edit Caption…"), &NoteReferenceHosting::editCaption);
    menu->addSeparator();
    const FloatingNoteReference *reference = m_slot.record(view.objectID());
    if (reference && reference->footnoteID)
        item(tr("Remove Footnote"), &NoteReferenceHosting::removeFootnote);
    else
        item(tr("Insert Footnote…"), &NoteReferenceHosting::insertFootnote);
    menu->addSeparator();
    item(tr("Delete Note Embed"), &NoteReferenceHosting::deleteReference);
    return menu;
}

void NoteReferenceHosting::select(const std::optional<QUuid> &id)
{
    m_host.select(FloatingKind::noteReference, id);
}

void NoteReferenceHosting::apply(const QList<FloatingNoteReference> &references,
                                 const std::optional<QString> &actionName)
{
    m_slot.apply(references, actionName);
}

bool NoteReferenceHosting::update(const QUuid &id,
                                  const std::function<void(FloatingNoteReference &)> &change,
                                  const QString &actionName)
{
    QList<FloatingNoteReference> references = m_slot.records();
    for (FloatingNoteReference &reference : references) {
        if (reference.id != id)
            continue;
        change(reference);
        apply(references, actionName);
        return true;
    }
    return false;
}

QUuid NoteReferenceHosting::insert(const QUuid &targetNoteID)
{
    MirvoTextView &textView = m_host.textView();
    const double width = naturalWidth(targetTitle(targetNoteID).value_or(tr("Untitled")));
    const Size area{width >= narrowestBody ? std::min(width, widestBody) + 2 * margin : 64,
                    newEmbedHeight};
    const Point spot = m_host.freeInsertionOrigin(area, m_host.fallbackInsertionOrigin(area));
    FloatingNoteReference reference;
    reference.id = QUuid::createUuid();
    reference.targetNoteID = targetNoteID;
    reference.addedAt = textView.scheduler().clock().now();
    reference.x = FieldRules::clampedCoordinate(spot.x + margin);
    reference.y = FieldRules::clampedCoordinate(spot.y + margin);
    QList<FloatingNoteReference> references = m_slot.records();
    references.append(reference);
    apply(references, QStringLiteral("Insert Note Embed"));
    select(reference.id);
    textView.revealInsertedObject(reference.id);
    return reference.id;
}

void NoteReferenceHosting::commitGesture(ReferenceCardView &view, bool resized)
{
    const bool ledGroup = !resized && m_host.endMultiDrag && m_host.endMultiDrag(view.objectID());
    const Rect frame = view.frame();
    const Rect body = view.bodyInFrame();
    update(
        view.objectID(),
        [&](FloatingNoteReference &reference) {
            reference.x = frame.minX() + margin;
            reference.y = frame.minY() + margin;
            if (resized) {
                reference.widthPoints = body.width();
                reference.heightPoints = body.height();
            }
        },
        resized    ? QStringLiteral("Resize Note Embed")
        : ledGroup ? QStringLiteral("Move Items")
                   : QStringLiteral("Move Note Embed"));
    m_host.updateFloatingExclusionPaths();
}

void NoteReferenceHosting::setCaption(const QUuid &id, const std::optional<QString> &caption)
{
    const bool removes = !caption || caption->isEmpty();
    const bool found = update(
        id,
        [&](FloatingNoteReference &reference) {
            reference.caption = removes ? std::nullopt : caption;
        },
        removes ? QStringLiteral("Remove Caption") : QStringLiteral("Edit Caption"));
    if (found)
        m_host.textView().deselectAllFloatingObjects();
}

void NoteReferenceHosting::renameTarget(const QUuid &id, const QString &title)
{
    const FloatingNoteReference *reference = m_slot.record(id);
    if (!reference || !renameHandler)
        return;
    renameHandler(reference->targetNoteID, title);
    refreshViews();
}

void NoteReferenceHosting::refreshViews()
{
    m_slot.reconcile();
}

void NoteReferenceHosting::openTarget(const QUuid &id)
{
    if (const FloatingNoteReference *reference = m_slot.record(id); reference && openHandler)
        openHandler(reference->targetNoteID);
}

void NoteReferenceHosting::editCaption(const QUuid &id)
{
    const FloatingNoteReference *reference = m_slot.record(id);
    if (!reference || !askCaption)
        return;
    const QPointer<NoteReferenceHosting> self(this);
    const std::optional<QString> caption =
        askCaption(m_host.textView().window(), reference->caption.value_or(QString()));
    // The prompt ran its own event loop: the note or the embed may be gone.
    if (self && caption)
        setCaption(id, caption);
}

void NoteReferenceHosting::editTitle(const QUuid &id)
{
    const FloatingNoteReference *reference = m_slot.record(id);
    if (!reference || !askTitle)
        return;
    const QPointer<NoteReferenceHosting> self(this);
    const std::optional<QString> title = askTitle(
        m_host.textView().window(), targetTitle(reference->targetNoteID).value_or(QString()));
    if (self && title)
        renameTarget(id, *title);
}

void NoteReferenceHosting::deleteReference(const QUuid &id)
{
    ReferenceCardSteps::deleteAfterConfirmation(m_host, m_slot, id,
                                                QStringLiteral("Delete Note Embed"));
}

void NoteReferenceHosting::insertFootnote(const QUuid &id)
{
    ReferenceCardSteps::insertFootnote(m_host, m_slot, id);
}

void NoteReferenceHosting::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}
