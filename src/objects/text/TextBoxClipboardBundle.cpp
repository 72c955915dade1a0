/*
 * Gathers what a copied text box takes along: the records of the objects lying on it and the bytes
 * of their files. The overload for a host fills a TextBoxBundleSources from the live views and
 * record slots and hands it to the other build, which filters the records by id. Images, files and
 * videos then pass in that order through one TextBoxBundleFiles. They share its budget, so the
 * order decides which files are embedded and which are staged.
 */
#include "objects/text/TextBoxClipboardBundle.h"

#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "platform/process/ClipboardFileStaging.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

// Keeps the order of the records, not that of the set. Without an excluded id the default is the
// null id, which leaves out no record with a real one.
template<class Record>
QList<Record> textBoxBundleFiltered(const QList<Record> &records, const QSet<QUuid> &ids,
                                    const QUuid &excluded = {})
{
    QList<Record> kept;
    for (const Record &record : records)
        if (ids.contains(record.id) && record.id != excluded)
            kept.append(record);
    return kept;
}

// Collects the bytes of the carried objects' files against one embedding budget.
class TextBoxBundleFiles
{
public:
    TextBoxBundleFiles(FloatingTextBoxClipboardBundle &bundle, const PrivateTemporaryRoot &root)
        : m_bundle(bundle), m_root(root)
    {}

    // Bytes that do not fit the budget are staged under the given name. If staging yields no URL,
    // the record stays in the bundle without bytes.
    void addInlineBytes(const QUuid &id, const QByteArray &bytes, const QString &stagedName)
    {
        if (reserve(bytes.size())) {
            m_bundle.sidecars.insert(id, bytes);
            return;
        }
        if (auto url = ClipboardFileStaging::stageBytes(m_root, stagedName, bytes))
            addStaged(id, *url);
    }

    void addStoredFile(const QUuid &id, const std::optional<QString> &path,
                       const QString &stagedName)
    {
        if (!path)
            return;
        const QFileInfo info(*path);
        if (info.isFile() && reserve(info.size())) {
            // Counted before the read: a file that changes meanwhile still used its share.
            QFile file(*path);
            if (file.open(QIODevice::ReadOnly)) {
                // Asking for one byte more than the known size reveals growth: a 100-byte file
                // that grew to 120 returns 101 bytes. A shorter or longer result is dropped, and
                // the file is staged instead.
                const QByteArray bytes = file.read(info.size() + 1);
                if (bytes.size() == info.size()) {
                    m_bundle.sidecars.insert(id, bytes);
                    return;
                }
            }
        }
        // Reached when the path is no regular file, the budget refuses it, it does not open, or
        // its size changed.
        if (auto url = ClipboardFileStaging::stageFileCopy(m_root, *path, stagedName))
            addStaged(id, *url);
    }

private:
    // A refused size uses nothing, so a smaller file later may still be embedded. Two files of
    // 16,777,216 bytes fill the budget exactly, and after them even a single byte is staged.
    bool reserve(qint64 size)
    {
        using namespace TextBoxClipboardBundle;
        if (size > largestEmbeddedFileBytes || m_embedded + size > embeddingBudgetBytes)
            return false;
        m_embedded += size;
        return true;
    }

    void addStaged(const QUuid &id, const QUrl &url)
    {
        // Created with the first staged file, so an unset map means that nothing was staged here.
        if (!m_bundle.stagedSidecarURLs)
            m_bundle.stagedSidecarURLs.emplace();
        m_bundle.stagedSidecarURLs->insert(id, url);
    }

    FloatingTextBoxClipboardBundle &m_bundle;
    const PrivateTemporaryRoot &m_root;
    qint64 m_embedded = 0;
};

QString textBoxBundleImageName(const FloatingImage &image)
{
    return image.id.toString(QUuid::WithoutBraces).toUpper() + u'.' + image.fileExtension;
}

// Calling an empty std::function throws, so a missing resolver is treated like one that knows no
// file.
std::optional<QString> textBoxBundleStoredPath(const TextBoxBundleSources::StoredFilePath &path,
                                               const QUuid &id, const QString &extension)
{
    return path ? path(id, extension) : std::nullopt;
}

} // namespace

namespace TextBoxClipboardBundle {

FloatingTextBoxClipboardBundle build(const FloatingTextBox &box,
                                     const TextBoxBundleSources &sources)
{
    FloatingTextBoxClipboardBundle bundle;
    bundle.box = box;
    // Set before the early return, so a box without a view still carries these two lists as
    // present but empty.
    bundle.linkPreviews.emplace();
    bundle.contactCards.emplace();
    if (!sources.containedIDs)
        return bundle;
    const QSet<QUuid> &ids = *sources.containedIDs;
    bundle.images = textBoxBundleFiltered(sources.images, ids);
    bundle.files = textBoxBundleFiltered(sources.files, ids);
    bundle.videos = textBoxBundleFiltered(sources.videos, ids);
    bundle.codeBlocks = textBoxBundleFiltered(sources.codeBlocks, ids);
    bundle.linkPreviews = textBoxBundleFiltered(sources.linkPreviews, ids);
    bundle.contactCards = textBoxBundleFiltered(sources.contactCards, ids);
    // containedObjectIDs already leaves the box out, but sources filled by another caller may name
    // it, and a box must not be nested in itself.
    bundle.nestedTextBoxes = textBoxBundleFiltered(sources.textBoxes, ids, box.id);

    // Holds a reference to the bundle and writes only its sidecar maps, so the record lists can be
    // iterated meanwhile. They are read as const to keep the loops from detaching them.
    TextBoxBundleFiles files(bundle, sources.stagingRoot);
    for (const FloatingImage &image : std::as_const(bundle.images)) {
        // An image that has its bytes in memory never asks for its stored file.
        if (image.data)
            files.addInlineBytes(image.id, *image.data, textBoxBundleImageName(image));
        else
            files.addStoredFile(
                image.id,
                textBoxBundleStoredPath(sources.attachmentFilePath, image.id, image.fileExtension),
                textBoxBundleImageName(image));
    }
    for (const FloatingFileAttachment &file : std::as_const(bundle.files))
        files.addStoredFile(
            file.id,
            textBoxBundleStoredPath(sources.attachmentFilePath, file.id, file.fileExtension),
            file.filename);
    for (const FloatingVideo &video : std::as_const(bundle.videos))
        files.addStoredFile(
            video.id, textBoxBundleStoredPath(sources.videoFilePath, video.id, video.fileExtension),
            video.filename);
    return bundle;
}

FloatingTextBoxClipboardBundle build(const FloatingTextBox &box, const FloatingObjectHost &host)
{
    TextBoxBundleSources sources;
    // Unset when the box has no view, in which case the records collected below are not used.
    sources.containedIDs = containedObjectIDs(host, box.id);
    sources.images = host.recordSlot<FloatingImage>().records();
    sources.files = host.recordSlot<FloatingFileAttachment>().records();
    sources.videos = host.recordSlot<FloatingVideo>().records();
    sources.codeBlocks = host.recordSlot<FloatingCodeBlock>().records();
    sources.linkPreviews = host.recordSlot<FloatingLinkPreview>().records();
    sources.contactCards = host.recordSlot<FloatingContactCard>().records();
    sources.textBoxes = host.recordSlot<FloatingTextBox>().records();
    // Every kind keeps its file in the note's attachment folder; without one there is none.
    if (const std::shared_ptr<AttachmentIntakeServices> &services =
            intakeServices(host.textView())) {
        // The lambda shares ownership of the services, so they live as long as the sources. An
        // empty path from them becomes no path, which addStoredFile skips.
        sources.attachmentFilePath = [services](const QUuid &id, const QString &extension) {
            const QString path = services->attachmentFilePath(id, extension);
            return path.isEmpty() ? std::nullopt : std::optional(path);
        };
        sources.videoFilePath = sources.attachmentFilePath;
        sources.stagingRoot = services->smallTemporaryRoot();
    }
    return build(box, sources);
}

std::optional<QSet<QUuid>> containedObjectIDs(const FloatingObjectHost &host, const QUuid &boxID)
{
    const FloatingObjectView *boxView = host.slot(FloatingKind::textBox).liveView(boxID);
    if (!boxView)
        return std::nullopt;
    // The body in the text view's coordinates, where every frame lies.
    const QRectF body = boxView->bodyRect().translated(
        QPointF(boxView->frame().x(), boxView->frame().y()) - boxView->frameInWidget().topLeft());
    // The centre decides: an object 100 wide that hangs 40 over the body's side is carried whole,
    // one that hangs 60 over is not. A centre exactly on the edge counts as inside.
    QSet<QUuid> ids;
    for (const FloatingKindSlotBase *slot : host.installedSlots()) {
        for (const FloatingObjectView *view : slot->liveViews()) {
            const Rect frame = view->frame();
            if (view != boxView && body.contains(QPointF(frame.midX(), frame.midY())))
                ids.insert(view->objectID());
        }
    }
    return ids;
}

} // namespace TextBoxClipboardBundle
