#include "objects/references/NoteReferenceHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "model/appearance/AppearanceEnums.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/ReferenceCardSteps.h"

#include <QtWidgets/QMenu>
#include <algorithm>

namespace {

constexpr double newEmbedHeight = 60;

} // namespace

NoteReferenceHosting &NoteReferenceHosting::install(FloatingObjectHost &host)
{
    auto *hosting = new NoteReferenceHosting(host, installSlot(host));
    hosting->hostViews();
    return *hosting;
}

NoteReferenceHosting *NoteReferenceHosting::of(const FloatingObjectHost &host)
{
    return host.slot(FloatingKind::noteReference)
        .lifetime()
        ->findChild<NoteReferenceHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

NoteReferenceHosting::NoteReferenceHosting(FloatingObjectHost &host, Slot &slot)
    : CaptionedCardHosting(
          host, slot,
          {QStringLiteral("Move Note Embed"), QStringLiteral("Resize Note Embed"),
           ReferenceCardFrame::noteReference()})
{
    askTitle = [](QWidget *parent, const QString &current) {
        return ReferenceCardSteps::promptForText(parent, tr("Rename Note"), current);
    };
}

double NoteReferenceHosting::naturalWidth(const QString &title)
{
    return ReferenceCardGeometry::measuredTitleWidth(title, NoteFontStyle::System);
}

std::optional<QString> NoteReferenceHosting::targetTitle(const QUuid &noteID) const
{
    return m_host.noteReferenceTitle(noteID);
}

Rect NoteReferenceHosting::frameFor(const FloatingNoteReference &reference) const
{
    const double width =
        std::clamp(reference.widthPoints.value_or(naturalWidth(
                       targetTitle(reference.targetNoteID).value_or(tr("Missing note")))),
                   narrowestBody, widestBody);
    const double height = reference.heightPoints
                              ? std::clamp(*reference.heightPoints, lowestBody, tallestBody)
                              : lowestBody;
    return frameAround(reference,
                       {std::min(width, m_host.textView().floatingLayoutWidth() + 18), height});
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

Rect NoteReferenceHosting::resizedFrame(const ReferenceCardView &view, const Rect &proposed) const
{
    return constrainedResizeFrame(proposed, view.cardLayout().stripWidth,
                                  view.cardLayout().captioned);
}

ReferenceCardView *NoteReferenceHosting::makeView(const FloatingNoteReference &reference)
{
    ReferenceCardView::Delegate delegate;
    delegate.open = [this](ReferenceCardView &view) {
        openTarget(view.objectID());
    };
    delegate.accessibleActions = [this](ReferenceCardView &view) {
        return QList<FloatingObjectView::AccessibleAction>{
            accessibleAction(tr("Open"), view, &NoteReferenceHosting::openTarget),
            accessibleAction(tr("Delete Note Embed"), view,
                             &NoteReferenceHosting::deleteReference)};
    };
    return makeCaptionedCard(reference, std::move(delegate));
}

void NoteReferenceHosting::layOut(ReferenceCardView &view, const FloatingNoteReference &reference)
{
    view.setCardLayout(cardLayout(reference));
    view.setContent({targetTitle(reference.targetNoteID).value_or(tr("Missing note")), tr("Note"),
                     reference.caption.value_or(QString()), ownColor(reference)});
}

std::unique_ptr<QMenu> NoteReferenceHosting::makeMenu(ReferenceCardView &view)
{
    auto menu = std::make_unique<QMenu>();
    addItem(*menu, tr("Open"), view, &NoteReferenceHosting::openTarget);
    addItem(*menu, tr("Rename Note…"), view, &NoteReferenceHosting::editTitle);
    addItem(*menu, tr("Edit Caption…"), view, &NoteReferenceHosting::editCaption);
    menu->addSeparator();
    addFootnoteItem(*menu, view);
    menu->addSeparator();
    addItem(*menu, tr("Delete Note Embed"), view, &NoteReferenceHosting::deleteReference);
    return menu;
}

QUuid NoteReferenceHosting::insert(const QUuid &targetNoteID)
{
    const double width = naturalWidth(targetTitle(targetNoteID).value_or(tr("Untitled")));
    const Size area{width >= narrowestBody ? std::min(width, widestBody) + 2 * margin : 64,
                    newEmbedHeight};
    FloatingNoteReference reference;
    reference.targetNoteID = targetNoteID;
    return insertAtFreeSpot(reference, area, QStringLiteral("Insert Note Embed"));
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
    deleteAfterConfirmation(id, QStringLiteral("Delete Note Embed"));
}
