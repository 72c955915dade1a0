/*
 * Builds clipboard bundles for one text box from files in a temporary folder, and checks which
 * objects travel with the box and where their bytes go. The fixture stores files under their
 * object ids, lists the records in m_sources and marks what lies on the box in containedIDs. build
 * then picks records by that set and puts their bytes either into sidecars, inside the bundle, or
 * into copies under the staging root that stagedSidecarURLs points to. The sources have to be
 * complete before build runs.
 */
#include "objects/text/TextBoxClipboardBundle.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr qint64 textBoxBundleMiB = 1 << 20;

// A note's stored files in one folder, named by object id, and a private staging root.
class TextBoxBundleFixture : public ::testing::Test
{
protected:
    TextBoxBundleFixture()
    {
        m_sources.stagingRoot = PrivateTemporaryRoot(m_temporary.filePath(QStringLiteral("root")));
        // The lambda captures this, so the sources must not outlive the fixture. It gives a path
        // whether or not a file exists there, which lets a test list a file that was never stored.
        m_sources.attachmentFilePath = [this](const QUuid &id, const QString &extension) {
            return storedPath(id, extension);
        };
        m_sources.videoFilePath = m_sources.attachmentFilePath;
        m_box.id = QUuid::createUuid();
    }

    QString storedPath(const QUuid &id, const QString &extension) const
    {
        return m_temporary.filePath(id.toString(QUuid::WithoutBraces) + u'.' + extension);
    }

    // A stored file of `size` bytes, its first bytes telling it apart.
    void store(const QUuid &id, const QString &extension, qint64 size)
    {
        QFile file(storedPath(id, extension));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The id with its braces takes 38 bytes, and resize fills the rest with zeros. A size
        // below 38 would cut the id short and break the check that a sidecar starts with it.
        file.write(id.toByteArray());
        ASSERT_TRUE(file.resize(size));
    }

    // Does all that build needs to consider a file: bytes on disk, a record in the sources and an
    // id on the box. A failed assertion inside store leaves only store, so the record is still
    // added and returned.
    FloatingFileAttachment file(const QString &name, qint64 size)
    {
        FloatingFileAttachment attachment;
        attachment.id = QUuid::createUuid();
        attachment.filename = name;
        attachment.fileExtension = QStringLiteral("bin");
        store(attachment.id, attachment.fileExtension, size);
        m_sources.files.append(attachment);
        m_sources.containedIDs->insert(attachment.id);
        return attachment;
    }

    QTemporaryDir m_temporary;
    // Starts as an empty set, not as an empty optional, because file() inserts through the arrow
    // operator, which needs a value to be there.
    TextBoxBundleSources m_sources{.containedIDs = QSet<QUuid>()};
    FloatingTextBox m_box;
};

} // namespace

TEST_F(TextBoxBundleFixture, EmbedsWithinTheBudgetAndStagesTheRest)
{
    const auto first = file(QStringLiteral("one.bin"), 12 * textBoxBundleMiB);
    const auto second = file(QStringLiteral("two.bin"), 12 * textBoxBundleMiB);
    const auto third = file(QStringLiteral("three.bin"), 12 * textBoxBundleMiB);

    // The first two files add up to 24 MiB and are embedded. The third would bring the sum to 36
    // MiB, so it is staged.
    const auto bundle = TextBoxClipboardBundle::build(m_box, m_sources);

    EXPECT_EQ(bundle.files.size(), 3);
    // The ids are random, so the keys are compared as a set and not in a fixed order.
    const QList<QUuid> embedded = bundle.sidecars.keys();
    EXPECT_EQ(QSet<QUuid>(embedded.begin(), embedded.end()), (QSet<QUuid>{first.id, second.id}));
    EXPECT_EQ(bundle.sidecars.value(first.id).size(), 12 * textBoxBundleMiB);
    EXPECT_TRUE(bundle.sidecars.value(first.id).startsWith(first.id.toByteArray()));
    ASSERT_TRUE(bundle.stagedSidecarURLs);
    ASSERT_EQ(bundle.stagedSidecarURLs->keys(), QList<QUuid>{third.id});
    const QString staged = bundle.stagedSidecarURLs->value(third.id).toLocalFile();
    EXPECT_TRUE(staged.startsWith(m_sources.stagingRoot.path() + QStringLiteral("/clipboard/")));
    // The staged copy bears the attachment's filename, whereas the stored file is named by id.
    EXPECT_TRUE(staged.endsWith(QStringLiteral("/three.bin")));
    EXPECT_EQ(QFileInfo(staged).size(), 12 * textBoxBundleMiB);
    EXPECT_EQ(QFileInfo(staged).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(TextBoxBundleFixture, OversizedFilesAreStagedAndInlineImageBytesKept)
{
    FloatingVideo video;
    video.id = QUuid::createUuid();
    video.filename = QStringLiteral("Talk.mov");
    // With the 1 MiB image this makes 21 MiB, less than the 24 MiB embedded in the test above. The
    // video is therefore staged for its own size, not for the sum: 12 MiB passes as a single file,
    // 20 MiB does not.
    store(video.id, video.fileExtension, 20 * textBoxBundleMiB);
    FloatingImage image;
    image.id = QUuid::createUuid();
    // The image holds its bytes in the record, so nothing is stored on disk for it.
    image.data = QByteArray(textBoxBundleMiB, 'i');
    FloatingFileAttachment gone;
    // No store call follows, so the path for this id leads to no file.
    gone.id = QUuid::createUuid();
    m_sources.videos = {video};
    m_sources.images = {image};
    m_sources.files = {gone};
    m_sources.containedIDs = QSet<QUuid>{video.id, image.id, gone.id};

    const auto bundle = TextBoxClipboardBundle::build(m_box, m_sources);

    EXPECT_EQ(bundle.images, QList<FloatingImage>{image});
    EXPECT_EQ(bundle.sidecars.value(image.id), *image.data);
    EXPECT_FALSE(bundle.sidecars.contains(video.id));
    ASSERT_TRUE(bundle.stagedSidecarURLs);
    EXPECT_TRUE(bundle.stagedSidecarURLs->value(video.id).toLocalFile().endsWith(u"/Talk.mov"));
    // A file that is gone is carried without bytes.
    EXPECT_EQ(bundle.files.size(), 1);
    EXPECT_FALSE(bundle.sidecars.contains(gone.id));
    EXPECT_FALSE(bundle.stagedSidecarURLs->contains(gone.id));
}

TEST_F(TextBoxBundleFixture, CarriesOnlyWhatLiesOnTheBoxInStoredOrder)
{
    FloatingTextBox inner, outside;
    inner.id = QUuid::createUuid();
    outside.id = QUuid::createUuid();
    FloatingCodeBlock blockA, blockB, blockOut;
    for (FloatingCodeBlock *block : {&blockA, &blockB, &blockOut})
        block->id = QUuid::createUuid();
    // The box itself is in the list and in containedIDs, yet must not come back as nested in
    // itself.
    m_sources.textBoxes = {m_box, outside, inner};
    // The order B, out, A differs from the order of creation. The result B, A shows that filtering
    // keeps the order of this list.
    m_sources.codeBlocks = {blockB, blockOut, blockA};
    m_sources.containedIDs = QSet<QUuid>{m_box.id, inner.id, blockA.id, blockB.id};

    const auto bundle = TextBoxClipboardBundle::build(m_box, m_sources);

    EXPECT_EQ(bundle.nestedTextBoxes, QList<FloatingTextBox>{inner});
    EXPECT_EQ(bundle.codeBlocks, (QList<FloatingCodeBlock>{blockB, blockA}));
}

TEST_F(TextBoxBundleFixture, EmptyOrViewlessBoxCarriesNothing)
{
    // The first round has a view with nothing on the box, so the block is left out because its id
    // is not in the set. The second has no set at all.
    for (const bool hasView : {true, false}) {
        FloatingCodeBlock block;
        block.id = QUuid::createUuid();
        m_sources.codeBlocks = {block};
        // Without a view nothing is carried, even what lies on the box.
        m_sources.containedIDs =
            hasView ? std::optional<QSet<QUuid>>(QSet<QUuid>{}) : std::optional<QSet<QUuid>>();

        const auto bundle = TextBoxClipboardBundle::build(m_box, m_sources);
        const QJsonObject json =
            QJsonDocument::fromJson(ClipboardFormats::encodeJson(bundle)).object();

        EXPECT_EQ(bundle.box, m_box);
        EXPECT_TRUE(bundle.codeBlocks.isEmpty());
        EXPECT_EQ(json.value(u"version").toInt(), 2);
        // With nothing staged the key is left out of the JSON altogether.
        EXPECT_FALSE(json.contains(u"stagedSidecarURLs"));
        EXPECT_EQ(json.value(u"sidecars").toObject(), QJsonObject());
        EXPECT_EQ(json.value(u"linkPreviews").toArray(), QJsonArray());
        EXPECT_EQ(json.value(u"contactCards").toArray(), QJsonArray());
    }
}
