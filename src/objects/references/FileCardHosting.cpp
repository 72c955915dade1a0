#include "objects/references/FileCardHosting.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/ReminderAnchor.h"
#include "model/objects/media/FileAttachmentNames.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/ReferenceCardSteps.h"
#include "objects/references/frame/ReferenceCardFrameHost.h"
#include "platform/time/Scheduler.h"

FileCardHosting &FileCardHosting::install(FloatingObjectHost &host)
{
    auto made =
        std::make_unique<Slot>(host, floatingKindTraits<FloatingFileAttachment>());
    Slot &slot = *made;
    host.installSlot(std::move(made));
    auto *hosting = new FileCardHosting(host, slot);
    Slot::Adapter adapter;
    adapter.makeView = [hosting](const FloatingFileAttachment &file) {
        return hosting->makeView(file);
    };
    adapter.updateView = [hosting](FloatingFileAttachmentView &view,
                                   const FloatingFileAttachment &file) {
        view.setAttachment(file);
        hosting->layOut(view, file);
    };
    adapter.holdsFrame = [](FloatingFileAttachmentView &view, const FloatingFileAttachment &) {
        return view.isDragging();
    };
    adapter.applyFrame = [hosting](FloatingFileAttachmentView &view,
                                   const FloatingFileAttachment &file) {
        if (const Rect frame = hosting->frameFor(file);
            !FloatingObjectsShared::rectsEqualRounded(frame, view.frame()))
            view.setFrame(frame);
    };
    slot.setAdapter(std::move(adapter));
    FloatingFootnoteSteps::removeWithRecords(host, slot);
    // A name being typed lands when the note's edits are swept; a drag lands as it stands.
    slot.sweepEdits = [&slot](const FloatingKindSlotBase::EditSweep &sweep) {
        for (FloatingObjectView *view : slot.liveViews()) {
            auto &card = static_cast<FloatingFileAttachmentView &>(*view);
            card.finishGesture();
            if (sweep.ending)
                card.finishRenaming();
        }
    };
    host.setDeleteSelectedRule(FloatingKind::file, [hosting, &slot] {
        const auto selected = slot.selectedID();
        if (!selected || !slot.record(*selected))
            return false;
        hosting->deleteCard(*selected);
        return true;
    });
    // Cards wait for the note's look; when it comes they appear.
    connect(&host, &FloatingObjectHost::foregroundHexChanged, hosting,
            [&slot] { slot.reconcile(); });
    // The copy needs the stored file, which only the hosting can find.
    slot.copyToClipboard = [hosting](const QUuid &id) {
        if (!hosting->existingStoredFile(id))
            return false;
        hosting->copy(id);
        return true;
    };
    slot.copyShare = [hosting](const QUuid &id) -> std::optional<FloatingCopyShare> {
        const FloatingFileAttachment *file = hosting->slot().record(id);
        const std::optional<QString> stored = hosting->existingStoredFile(id);
        if (!file || !stored)
            return std::nullopt;
        return FloatingCopyShare{QUrl::fromLocalFile(*stored), file->filename, std::nullopt};
    };
    return *hosting;
}

FileCardHosting *FileCardHosting::of(const FloatingObjectHost &host)
{
    return host.slot(FloatingKind::file)
        .lifetime()
        ->findChild<FileCardHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

FileCardHosting::FileCardHosting(FloatingObjectHost &host, Slot &slot)
    : QObject(slot.lifetime()), m_host(host), m_slot(slot)
{
    storedFile = [&host](const QUuid &id, const QString &fileExtension) {
        const auto &services = host.textView().intakeServices();
        return services ? services->attachmentFilePath(id, fileExtension) : QString();
    };
}

FloatingFileAttachmentView *FileCardHosting::makeView(const FloatingFileAttachment &file)
{
    if (!m_host.foregroundHex())
        return nullptr;
    const auto on = [this](void (FileCardHosting::*operation)(const QUuid &)) {
        return [this, operation](FloatingFileAttachmentView &view) {
            (this->*operation)(view.objectID());
        };
    };
    FloatingFileAttachmentView::Delegate delegate;
    delegate.open = on(&FileCardHosting::open);
    delegate.preview = on(&FileCardHosting::preview);
    delegate.copy = on(&FileCardHosting::copy);
    delegate.reveal = on(&FileCardHosting::reveal);
    delegate.saveCopy = on(&FileCardHosting::saveCopy);
    delegate.remove = on(&FileCardHosting::deleteCard);
    delegate.dragOut = [this](FloatingFileAttachmentView &view) { beginDragOut(view); };
    delegate.rename = [this](FloatingFileAttachmentView &view, const QString &typed) {
        rename(view.objectID(), typed);
    };
    delegate.canRename = [this] { return !m_host.textView().isReadOnly(); };
    delegate.canPreview = [this](const FloatingFileAttachmentView &view) {
        return canPreview(view.objectID());
    };
    auto *view =
        new FloatingFileAttachmentView(file, m_host.textView().scheduler().clock(), std::move(delegate));
    view->setFrameHost(frameHost());
    layOut(*view, file);
    view->setFrame(frameFor(file));
    return view;
}

ReferenceCardFrameView::FrameHost FileCardHosting::frameHost()
{
    const auto card = [](ReferenceCardFrameView &view) -> FloatingFileAttachmentView & {
        return static_cast<FloatingFileAttachmentView &>(view);
    };
    ReferenceCardFrameView::FrameHost frame = sharedFrameHost(m_host, m_slot, FloatingKind::file);
    frame.move = [this, card](ReferenceCardFrameView &view, Point origin) {
        dragView(card(view), origin);
    };
    frame.commit = [this, card](ReferenceCardFrameView &view, bool) { commitMove(card(view)); };
    frame.presentFootnote = [this](ReferenceCardFrameView &view) {
        if (const FloatingFileAttachment *file = m_slot.record(view.objectID());
            file && file->footnoteID)
            m_host.openFootnoteBalloon(*file->footnoteID);
    };
    frame.toggleFootnote = [this](ReferenceCardFrameView &view) {
        const FloatingFileAttachment *file = m_slot.record(view.objectID());
        if (file && file->footnoteID)
            removeFootnote(view.objectID());
        else if (file)
            insertFootnote(view.objectID());
    };
    return frame;
}

void FileCardHosting::layOut(FloatingFileAttachmentView &view, const FloatingFileAttachment &file)
{
    const MirvoTextView &text = m_host.textView();
    view.setHasEnabledReminder(text.hasEnabledReminderAt(
        ReminderAnchor{ReminderAnchor::Kind::floatingFile, file.id, {}}));
    const QColor ink = m_host.foregroundHex()
                           ? QColor(u'#' + *m_host.foregroundHex())
                           : text.palette().text().color();
    view.setNameLook(ink, text.noteTextOpacity(), text.baseFontSize());
}

Rect FileCardHosting::frameFor(const FloatingFileAttachment &file) const
{
    const Point origin = FloatingObjectsShared::clampedOrigin(
        {file.x - margin, file.y - margin}, Rect{{margin, margin}, bodySize},
        FloatingObjectsShared::contentBand(m_host.textView()));
    return {origin, {bodySize.width + 2 * margin, bodySize.height + 2 * margin}};
}

void FileCardHosting::select(const std::optional<QUuid> &id)
{
    m_host.select(FloatingKind::file, id);
}

void FileCardHosting::apply(const QList<FloatingFileAttachment> &files,
                            const std::optional<QString> &actionName)
{
    m_slot.apply(files, actionName);
}

void FileCardHosting::dragView(FloatingFileAttachmentView &view, Point proposedOrigin)
{
    const Point origin = FloatingObjectsShared::clampedOrigin(
        proposedOrigin, view.bodyInFrame(), FloatingObjectsShared::contentBand(m_host.textView()));
    view.setFrame({origin, view.frame().size});
    view.update();
    if (m_host.continueMultiDrag)
        m_host.continueMultiDrag(view.objectID());
    m_host.refreshWrapAndContentHeight();
}

void FileCardHosting::commitMove(FloatingFileAttachmentView &view)
{
    const bool ledGroup = m_host.endMultiDrag && m_host.endMultiDrag(view.objectID());
    QList<FloatingFileAttachment> files = m_slot.records();
    for (FloatingFileAttachment &file : files) {
        if (file.id != view.objectID())
            continue;
        file.x = view.frame().minX() + margin;
        file.y = view.frame().minY() + margin;
        apply(files, ledGroup ? QStringLiteral("Move Items") : QStringLiteral("Move File"));
        return;
    }
}

void FileCardHosting::rename(const QUuid &id, const QString &typed)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return;
    QList<FloatingFileAttachment> files = m_slot.records();
    for (FloatingFileAttachment &file : files) {
        if (file.id != id)
            continue;
        const QString joined = FileAttachmentNames::joinedFileName(name, file.fileExtension);
        if (joined == file.filename)
            return;
        file.filename = joined;
        apply(files, QStringLiteral("Rename File"));
        return;
    }
}

void FileCardHosting::deleteCard(const QUuid &id)
{
    ReferenceCardSteps::deleteAfterConfirmation(m_host, m_slot, id, QStringLiteral("Delete File"));
}

void FileCardHosting::insertFootnote(const QUuid &id)
{
    ReferenceCardSteps::insertFootnote(m_host, m_slot, id);
}

void FileCardHosting::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}
