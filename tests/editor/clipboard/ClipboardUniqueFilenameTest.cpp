/*
 * Checks how a proposed attachment name is made unique against the names in use, by adding the
 * first free number, and which objects supply those names.
 */
#include "editor/clipboard/UniqueAttachmentFilename.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingVideo.h"

#include <gtest/gtest.h>

TEST(ClipboardUniqueFilename, NumbersLikeAFileBrowser)
{
    struct Case
    {
        QString proposed;
        QSet<QString> inUse;
        QString expected;
    };
    const QString decomposedCafe = QStringLiteral("Cafe\u0301.txt");
    // The number goes before the last extension only, and a leading dot starts no extension. Case
    // matters, so "report.pdf" is free beside "Report.pdf". Composed and decomposed accents count
    // as the same name, and the result keeps the proposed spelling.
    const std::vector<Case> cases = {
        {"Report.pdf", {}, "Report.pdf"},
        {"Report.pdf", {"Report.pdf", "Report 1.pdf"}, "Report 2.pdf"},
        {"README", {"README"}, "README 1"},
        {"archive.tar.gz", {"archive.tar.gz"}, "archive.tar 1.gz"},
        {"report.pdf", {"Report.pdf"}, "report.pdf"},
        {".profile", {".profile"}, ".profile 1"},
        {QStringLiteral("Caf\u00e9.txt"), {decomposedCafe}, QStringLiteral("Caf\u00e9 1.txt")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(uniqueAttachmentFilename(c.proposed, c.inUse), c.expected)
            << c.proposed.toStdString();
}

TEST(ClipboardUniqueFilename, GivesUpAtTheLastNumber)
{
    QSet<QString> taken{QStringLiteral("a.txt")};
    for (int n = 1; n <= 9999; ++n)
        taken.insert(QStringLiteral("a %1.txt").arg(n));
    // With all numbers up to 9999 taken the last one is returned anyway, so a caller can receive a
    // name that is in use.
    EXPECT_EQ(uniqueAttachmentFilename(QStringLiteral("a.txt"), taken),
              QStringLiteral("a 9999.txt"));
}

TEST(ClipboardUniqueFilename, FilesAndVideosAreInUseImagesAreNot)
{
    FloatingFileAttachment file;
    file.filename = QStringLiteral("Report.pdf");
    FloatingVideo video;
    video.filename = QStringLiteral("Talk.mov");
    const QSet<QString> inUse = floatingAttachmentFilenames({file}, {video});
    EXPECT_EQ(inUse, (QSet<QString>{"Report.pdf", "Talk.mov"}));
    // A video's name blocks a file's too, as both share one set.
    EXPECT_EQ(uniqueAttachmentFilename(QStringLiteral("Talk.mov"), inUse),
              QStringLiteral("Talk 1.mov"));
}
