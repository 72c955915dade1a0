#include "objects/references/FileCardHosting.h"

#include "editor/clipboard/FileCopyWriter.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/ReferenceCardSteps.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

FileCardHosting &FileCardHosting::install(FloatingObjectHost &host)
{
    auto *hosting = new FileCardHosting(host, installSlot(host));
    hosting->hostViews();
    Slot &installed = hosting->slot();
    // Cards wait for the note's look; when it comes they appear.
    connect(&host, &FloatingObjectHost::foregroundHexChanged, hosting,
            [&installed] { installed.reconcile(); });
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
    : ReferenceCardHosting(host, slot)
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
    delegate.commit = [this](ReferenceCardView &view, bool) {
        commitMove(view);
    };
    delegate.open = [this](ReferenceCardView &view) {
        open(view.objectID());
    };
    delegate.dragOut = [this](ReferenceCardView &view) {
        beginDragOut(view);
    };
    delegate.accessibleActions = [this](ReferenceCardView &view) {
        return QList<FloatingObjectView::AccessibleAction>{
            accessibleAction(tr("Open"), view, &FileCardHosting::open),
            accessibleAction(tr("Show in File Manager"), view, &FileCardHosting::reveal),
            accessibleAction(tr("Delete File"), view, &FileCardHosting::deleteCard)};
    };
    delegate.click = [this](ReferenceCardView &view) { select(view.objectID()); };
    delegate.drag = [this](ReferenceCardView &view, Point origin) {
        ReferenceCardSteps::dragLive(m_host, view, view.bodyInFrame(), origin);
    };
    delegate.menu = [this](ReferenceCardView &view) { return makeMenu(view); };
    delegate.accessibleLabel = [this](const ReferenceCardView &view) {
        return m_slot.label(view.objectID());
    };
    auto *view = new ReferenceCardView(file.id, ReferenceCardView::Opening::doubleClick, false,
                                       std::move(delegate));
    layOut(*view, file);
    view->setFrame(frameFor(file));
    return view;
}

void FileCardHosting::addItem(QMenu &menu, const QString &title, ReferenceCardView &view,
                              void (FileCardHosting::*operation)(const QUuid &))
{
    ReferenceCardSteps::addAction(menu, title, view, [this, operation](ReferenceCardView &card) {
        (this->*operation)(card.objectID());
    });
}

FloatingObjectView::AccessibleAction
FileCardHosting::accessibleAction(const QString &name, ReferenceCardView &view,
                                  void (FileCardHosting::*operation)(const QUuid &))
{
    return {name, [this, card = QPointer(&view), operation] {
                if (card)
                    (this->*operation)(card->objectID());
            }};
}

void FileCardHosting::layOut(ReferenceCardView &view, const FloatingFileAttachment &file)
{
    view.setCardLayout({margin, margin, false, 0});
    view.setContent({file.filename, file.fileExtension.toUpper(), QString(), ownColor(file)});
}

std::unique_ptr<QMenu> FileCardHosting::makeMenu(ReferenceCardView &view)
{
    auto menu = std::make_unique<QMenu>();
    addItem(*menu, tr("Open"), view, &FileCardHosting::open);
    addItem(*menu, tr("Copy"), view, &FileCardHosting::copy);
    addItem(*menu, tr("Show in File Manager"), view, &FileCardHosting::reveal);
    addItem(*menu, tr("Save As…"), view, &FileCardHosting::saveCopy);
    menu->addSeparator();
    const FloatingFileAttachment *file = m_slot.record(view.objectID());
    if (file && file->footnoteID)
        addItem(*menu, tr("Remove Footnote"), view, &FileCardHosting::removeFootnote);
    else
        addItem(*menu, tr("Insert Footnote…"), view, &FileCardHosting::insertFootnote);
    menu->addSeparator();
    addItem(*menu, tr("Delete File"), view, &FileCardHosting::deleteCard);
    return menu;
}

Rect FileCardHosting::frameFor(const FloatingFileAttachment &file) const
{
    const Point origin = FloatingObjectsShared::clampedOrigin(
        {file.x - margin, file.y - margin}, Rect{{margin, margin}, bodySize},
        FloatingObjectsShared::contentBand(m_host.textView()));
    return {origin, {bodySize.width + 2 * margin, bodySize.height + 2 * margin}};
}

void FileCardHosting::commitMove(ReferenceCardView &view)
{
    const bool ledGroup = m_host.endMultiDrag && m_host.endMultiDrag(view.objectID());
    update(
        view.objectID(),
        [&view](FloatingFileAttachment &file) {
            file.x = view.frame().minX() + margin;
            file.y = view.frame().minY() + margin;
        },
        ledGroup ? QStringLiteral("Move Items") : QStringLiteral("Move File"));
}

void FileCardHosting::deleteCard(const QUuid &id)
{
    deleteAfterConfirmation(id, QStringLiteral("Delete File"));
}
