#include "objects/references/FileCardHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/clipboard/FileCopyWriter.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/ReferenceCardSteps.h"

#include <QtCore/QMimeData>
#include <QtWidgets/QMenu>

FileCardHosting &FileCardHosting::install(FloatingObjectHost &host)
{
    auto slot = std::make_unique<Slot>(host, floatingKindTraits<FloatingFileAttachment>());
    Slot &installed = *slot;
    host.installSlot(std::move(slot));
    auto *hosting = new FileCardHosting(host, installed);
    Slot::Adapter adapter;
    adapter.makeView = [hosting](const FloatingFileAttachment &file) {
        return hosting->makeView(file);
    };
    adapter.updateView = [hosting](ReferenceCardView &view, const FloatingFileAttachment &file) {
        hosting->layOut(view, file);
    };
    adapter.holdsFrame = [](ReferenceCardView &view, const FloatingFileAttachment &) {
        return view.isDragging();
    };
    adapter.applyFrame = [hosting](ReferenceCardView &view, const FloatingFileAttachment &file) {
        // Frames that differ by less than half a point are not worth a redraw.
        if (const Rect frame = hosting->frameFor(file);
            !FloatingObjectsShared::rectsEqualRounded(frame, view.frame()))
            view.setFrame(frame);
    };
    installed.setAdapter(std::move(adapter));
    // Cards wait for the note's look; when it comes they appear.
    connect(&host, &FloatingObjectHost::foregroundHexChanged, hosting,
            [&installed] { installed.reconcile(); });
    FloatingFootnoteSteps::removeWithRecords(host, installed);
    // The copy needs the stored file, which only the hosting can find.
    installed.copyToClipboard = [hosting](const QUuid &id) {
        if (!hosting->existingStoredFile(id))
            return false;
        hosting->copy(id);
        return true;
    };
    installed.copyShare = [hosting](const QUuid &id) -> std::optional<FloatingCopyShare> {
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

ReferenceCardView *FileCardHosting::makeView(const FloatingFileAttachment &file)
{
    if (!m_host.foregroundHex())
        return nullptr;
    ReferenceCardView::Delegate delegate;
    delegate.click = [this](ReferenceCardView &view) {
        select(view.objectID());
    };
    delegate.drag = [this](ReferenceCardView &view, Point origin) {
        ReferenceCardSteps::dragLive(m_host, view, origin);
    };
    delegate.commit = [this](ReferenceCardView &view, bool) {
        commitMove(view);
    };
    delegate.open = [this](ReferenceCardView &view) {
        open(view.objectID());
    };
    delegate.dragOut = [this](ReferenceCardView &view) {
        beginDragOut(view);
    };
    delegate.menu = [this](ReferenceCardView &view) {
        return makeMenu(view);
    };
    delegate.accessibleLabel = [this](const ReferenceCardView &view) {
        return m_slot.label(view.objectID());
    };
    delegate.accessibleActions = [this](ReferenceCardView &view) {
        const QPointer<ReferenceCardView> card(&view);
        const auto act = [this, card](void (FileCardHosting::*operation)(const QUuid &)) {
            return [this, card, operation] {
                if (card)
                    (this->*operation)(card->objectID());
            };
        };
        return QList<FloatingObjectView::AccessibleAction>{
            {tr("Open"), act(&FileCardHosting::open)},
            {tr("Show in File Manager"), act(&FileCardHosting::reveal)},
            {tr("Delete File"), act(&FileCardHosting::deleteCard)}};
    };
    auto *view = new ReferenceCardView(file.id, ReferenceCardView::Opening::doubleClick, false,
                                       std::move(delegate));
    layOut(*view, file);
    view->setFrame(frameFor(file));
    return view;
}

void FileCardHosting::layOut(ReferenceCardView &view, const FloatingFileAttachment &file)
{
    view.setCardLayout({margin, margin, false, 0});
    const auto own = FloatingObjectColors::resolvedColor(file.customColorHex, file.colorTheme);
    view.setContent({file.filename, file.fileExtension.toUpper(), QString(),
                     own ? std::optional(own->toQColor()) : std::nullopt});
}

std::unique_ptr<QMenu> FileCardHosting::makeMenu(ReferenceCardView &view)
{
    auto menu = std::make_unique<QMenu>();
    const auto item = [&](const QString &title, void (FileCardHosting::*operation)(const QUuid &)) {
        ReferenceCardSteps::addAction(*menu, title, view, [this, operation](ReferenceCardView &v) {
            (this->*operation)(v.objectID());
        });
    };
    item(tr("Open"), &FileCardHosting::open);
    item(tr("Copy"), &FileCardHosting::copy);
    item(tr("Show in File Manager"), &FileCardHosting::reveal);
    item(tr("Save As…"), &FileCardHosting::saveCopy);
    menu->addSeparator();
    const FloatingFileAttachment *file = m_slot.record(view.objectID());
    if (file && file->footnoteID)
        item(tr("Remove Footnote"), &FileCardHosting::removeFootnote);
    else
        item(tr("Insert Footnote…"), &FileCardHosting::insertFootnote);
    menu->addSeparator();
    item(tr("Delete File"), &FileCardHosting::deleteCard);
    return menu;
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

void FileCardHosting::commitMove(ReferenceCardView &view)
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
