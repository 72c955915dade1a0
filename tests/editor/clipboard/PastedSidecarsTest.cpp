/*
 * Checks where the bytes of a pasted file are taken from. The byte count looks at bytes in the
 * bundle first, then, like the URL, at the staged file and at the note's own stored file. Each
 * candidate file has a different length, so the count tells which source answered.
 */
#include "TestSupport.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/PastedSidecars.h"

#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct PastedSidecarsFixture
{
    // Declared first because the paths below are built from it when the fixture is initialized.
    QTemporaryDir folder;
    QString privateRoot = folder.filePath(QStringLiteral("private"));
    QString store = folder.filePath(QStringLiteral("Attachments"));
    QUuid id = QUuid::createUuid();
    FloatingTextBoxClipboardBundle bundle;

    // Pairs the function that finds a note's own file with the folders a staged file may lie in.
    // The function captures this, so the fixture must outlive the lookup.
    PastedSidecars::Lookup lookup() const
    {
        return {[this](const QUuid &fileID, const QString &extension) {
                    return QUrl::fromLocalFile(
                        store + u'/' + fileID.toString(QUuid::WithoutBraces) + u'.' + extension);
                },
                {privateRoot, store}};
    }
    QString ownFile() const { return store + u'/' + id.toString(QUuid::WithoutBraces) + u".pdf"; }
};

} // namespace

TEST(PastedSidecars, StagedFileFirstThenTheNotesOwnThenNothing)
{
    PastedSidecarsFixture f;
    const QString staged = f.privateRoot + u"/clipboard/x/Report.pdf";
    writeBytes(staged, QByteArray(7, 's'));
    writeBytes(f.ownFile(), QByteArray(5, 'o'));
    f.bundle.stagedSidecarURLs = QMap<QUuid, QUrl>{{f.id, QUrl::fromLocalFile(staged)}};

    EXPECT_EQ(PastedSidecars::pastedSidecarURL(f.bundle, f.id, u"pdf"_s, f.lookup()),
              QUrl::fromLocalFile(staged));
    EXPECT_EQ(PastedSidecars::pastedSidecarByteCount(f.bundle, f.id, u"pdf"_s, f.lookup()), 7);

    // The staged copy was deleted meanwhile: the note's own stored file answers.
    QFile::remove(staged);
    EXPECT_EQ(PastedSidecars::pastedSidecarURL(f.bundle, f.id, u"pdf"_s, f.lookup()),
              QUrl::fromLocalFile(f.ownFile()));
    EXPECT_EQ(PastedSidecars::pastedSidecarByteCount(f.bundle, f.id, u"pdf"_s, f.lookup()), 5);

    // Neither is there: no file, and a size of 0.
    QFile::remove(f.ownFile());
    EXPECT_EQ(PastedSidecars::pastedSidecarURL(f.bundle, f.id, u"pdf"_s, f.lookup()), std::nullopt);
    EXPECT_EQ(PastedSidecars::pastedSidecarByteCount(f.bundle, f.id, u"pdf"_s, f.lookup()), 0);

    // Bytes carried in the bundle count before any file.
    f.bundle.sidecars.insert(f.id, QByteArray(3, 'b'));
    EXPECT_EQ(PastedSidecars::pastedSidecarByteCount(f.bundle, f.id, u"pdf"_s, f.lookup()), 3);
}

TEST(PastedSidecars, StagedFilesOutsideTheTrustedFoldersAreNoSource)
{
    PastedSidecarsFixture f;
    writeBytes(f.privateRoot + u"/kept", "x");
    const QString elsewhere = f.folder.filePath(QStringLiteral("home/secret.pdf"));
    writeBytes(elsewhere, "private words");
    // As text this path begins with the private root, but resolving the ".." leads to the home
    // folder, so comparing prefixes is not enough.
    const QString escaping = f.privateRoot + u"/../home/secret.pdf";
    // The link lies inside the private root while its target does not, so the target decides.
    const QString link = f.privateRoot + u"/link.pdf";
    ASSERT_TRUE(QFile::link(elsewhere, link));

    // The last two are a web address, which is no local file, and the private root itself, which
    // is a folder. No own file was written, so a refused URL leaves nothing to fall back on.
    for (const QUrl &url :
         {QUrl::fromLocalFile(elsewhere), QUrl::fromLocalFile(escaping), QUrl::fromLocalFile(link),
          QUrl(u"https://example.com/a.pdf"_s), QUrl::fromLocalFile(f.privateRoot)}) {
        SCOPED_TRACE(url.toString().toStdString());
        f.bundle.stagedSidecarURLs = QMap<QUuid, QUrl>{{f.id, url}};
        EXPECT_EQ(PastedSidecars::pastedSidecarURL(f.bundle, f.id, u"pdf"_s, f.lookup()),
                  std::nullopt);
        EXPECT_EQ(PastedSidecars::pastedSidecarByteCount(f.bundle, f.id, u"pdf"_s, f.lookup()), 0);
    }
    // An extension that would climb out of the store is not looked up.
    QDir().mkpath(f.store + u'/' + f.id.toString(QUuid::WithoutBraces) + u".d");
    // Without staged URLs only the store lookup is left. The extension turns its path into the
    // store, then "<id>.d/../../private/kept", which resolves to the existing file "kept" in the
    // private root. That folder is an allowed one, so it is the extension that must be refused.
    f.bundle.stagedSidecarURLs.reset();
    EXPECT_EQ(
        PastedSidecars::pastedSidecarURL(f.bundle, f.id, u"d/../../private/kept"_s, f.lookup()),
        std::nullopt);
}
