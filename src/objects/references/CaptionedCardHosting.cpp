#include "objects/references/CaptionedCardHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/ReferenceCardSteps.h"
#include "platform/time/Scheduler.h"

template<class Record>
CaptionedCardHosting<Record>::CaptionedCardHosting(FloatingObjectHost &host, Slot &slot,
                                                   CardKind kind)
    : ReferenceCardHosting<Record>(host, slot), m_kind(std::move(kind))
{
    askCaption = [](QWidget *parent, const QString &current) {
        return ReferenceCardSteps::promptForText(
            parent, QCoreApplication::translate("CaptionedCardHosting", "Edit Caption"), current);
    };
}

template<class Record> bool CaptionedCardHosting<Record>::hasCaption(const Record &record)
{
    return record.caption && !record.caption->isEmpty();
}

template<class Record> double CaptionedCardHosting<Record>::badgeStripWidth(int badgeCount) const
{
    if (badgeCount <= 0)
        return 0;
    return ReferenceCardGeometry::badgeStripWidth(m_kind.frame, badgeCount) - margin;
}

template<class Record> int CaptionedCardHosting<Record>::badgeCount(const Record &record) const
{
    // The badges stand for what goes with the card when it is deleted.
    const FloatingObjectDeletionAttachmentStatus attached =
        this->m_slot.traits().deletionStatus(record);
    const bool reminded = attached.reminderAnchor &&
                          this->m_host.textView().hasEnabledReminderAt(*attached.reminderAnchor);
    return int(reminded) + int(attached.hasFootnote);
}

template<class Record>
Rect CaptionedCardHosting<Record>::frameAround(const Record &record, Size body) const
{
    const double strip = badgeStripWidth(badgeCount(record));
    const double caption = hasCaption(record) ? ReferenceCardView::captionStrip : 0;
    const Point origin = FloatingObjectsShared::clampedOrigin(
        {record.x - margin, record.y - margin}, {margin, margin, body.width, body.height},
        FloatingObjectsShared::contentBand(this->m_host.textView()));
    return {origin, {strip + body.width + 2 * margin, body.height + caption + 2 * margin}};
}

template<class Record>
ReferenceCardView::Layout CaptionedCardHosting<Record>::cardLayout(const Record &record) const
{
    const int badges = badgeCount(record);
    return {margin, badgeStripWidth(badges) + margin, hasCaption(record), badges};
}

template<class Record>
ReferenceCardView *
CaptionedCardHosting<Record>::makeCaptionedCard(const Record &record,
                                                ReferenceCardView::Delegate delegate)
{
    delegate.resize = [this](ReferenceCardView &view, const Rect &proposed) {
        view.setFrame(resizedFrame(view, proposed));
        view.update();
        this->m_host.refreshWrapAndContentHeight();
    };
    delegate.commit = [this](ReferenceCardView &view, bool resized) {
        commitGesture(view, resized);
    };
    return this->makeCard(record, ReferenceCardView::Opening::click, true, std::move(delegate));
}

template<class Record>
QUuid CaptionedCardHosting<Record>::insertAtFreeSpot(Record record, Size area,
                                                     const QString &actionName)
{
    FloatingObjectHost &host = this->m_host;
    MirvoTextView &textView = host.textView();
    const Point spot = host.freeInsertionOrigin(area, host.fallbackInsertionOrigin(area));
    record.id = QUuid::createUuid();
    record.addedAt = textView.scheduler().clock().now();
    record.x = FieldRules::clampedCoordinate(spot.x + margin);
    record.y = FieldRules::clampedCoordinate(spot.y + margin);
    QList<Record> records = this->m_slot.records();
    records.append(record);
    this->apply(records, actionName);
    this->select(record.id);
    textView.revealInsertedObject(record.id);
    return record.id;
}

template<class Record>
void CaptionedCardHosting<Record>::commitGesture(ReferenceCardView &view, bool resized)
{
    FloatingObjectHost &host = this->m_host;
    const bool ledGroup = !resized && host.endMultiDrag && host.endMultiDrag(view.objectID());
    const Rect frame = view.frame();
    const Rect body = view.bodyInFrame();
    this->update(
        view.objectID(),
        [&](Record &record) {
            record.x = frame.minX() + margin;
            record.y = frame.minY() + margin;
            if (resized) {
                record.widthPoints = body.width();
                record.heightPoints = body.height();
            }
        },
        resized    ? m_kind.resizeAction
        : ledGroup ? QStringLiteral("Move Items")
                   : m_kind.moveAction);
    host.updateFloatingExclusionPaths();
}

template<class Record>
void CaptionedCardHosting<Record>::setCaption(const QUuid &id,
                                              const std::optional<QString> &caption)
{
    const bool removes = !caption || caption->isEmpty();
    const bool found = this->update(
        id, [&](Record &record) { record.caption = removes ? std::nullopt : caption; },
        removes ? QStringLiteral("Remove Caption") : QStringLiteral("Edit Caption"));
    if (found)
        this->m_host.textView().deselectAllFloatingObjects();
}

template<class Record> void CaptionedCardHosting<Record>::editCaption(const QUuid &id)
{
    const Record *record = this->m_slot.record(id);
    if (!record || !askCaption)
        return;
    const QPointer<CaptionedCardHosting> self(this);
    const std::optional<QString> caption =
        askCaption(this->m_host.textView().window(), record->caption.value_or(QString()));
    // The prompt ran its own event loop: the note or the card may be gone.
    if (self && caption)
        setCaption(id, caption);
}

template class CaptionedCardHosting<FloatingFolderShortcut>;
template class CaptionedCardHosting<FloatingNoteReference>;
