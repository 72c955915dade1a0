/*
 * Checks how a typed name and an extension become a file name, how a name is displayed, and how an
 * arbitrary string is reduced to one path component.
 */
#include "model/objects/media/FileAttachmentNames.h"

#include <gtest/gtest.h>

using namespace FileAttachmentNames;

TEST(FileAttachmentNamesTest, TheExtensionJoinsUnlessTheNameEndsWithIt)
{
    // The comparison ignores case and needs the dot: Summary.PDF stays as typed, while Summarypdf
    // still gains .pdf. An empty extension adds no trailing dot.
    const struct
    {
        const char *typed, *extension, *joined;
    } cases[] = {{"Summary", "pdf", "Summary.pdf"},
                 {"Summary.PDF", "pdf", "Summary.PDF"},
                 {"Summary.txt", "pdf", "Summary.txt.pdf"},
                 {"Summarypdf", "pdf", "Summarypdf.pdf"},
                 {"Notes", "", "Notes"}};
    for (const auto &c : cases)
        EXPECT_EQ(joinedFileName(QString::fromUtf8(c.typed), QString::fromUtf8(c.extension)),
                  QString::fromUtf8(c.joined))
            << c.typed;
    EXPECT_EQ(withoutExtension(QStringLiteral("a.tar.gz")), QStringLiteral("a.tar"));
    // A leading dot belongs to the name, so nothing is left to strip here.
    EXPECT_EQ(withoutExtension(QStringLiteral(".bashrc")), QStringLiteral(".bashrc"));
    EXPECT_EQ(displayName(QStringLiteral("a:b.txt")), QStringLiteral("a/b.txt"));
}

TEST(FileAttachmentNamesTest, APathLeafIsOneSafeName)
{
    // The 300 é take 600 bytes in UTF-8. Cutting them to 255 characters would still leave 510
    // bytes, so the limit has to count bytes.
    for (const QString &name :
         {QStringLiteral("../../.bashrc"), QStringLiteral("."), QStringLiteral(".."),
          QStringLiteral("a/b"), QStringLiteral("nul\0byte"), QString(300, u'é')}) {
        const QString leaf = pathLeaf(name);
        EXPECT_FALSE(leaf.isEmpty());
        EXPECT_FALSE(leaf.contains(u'/')) << leaf.toStdString();
        EXPECT_FALSE(leaf.contains(QChar(0)));
        EXPECT_NE(leaf, QStringLiteral("."));
        EXPECT_NE(leaf, QStringLiteral(".."));
        EXPECT_LE(leaf.toUtf8().size(), 255);
    }
    EXPECT_EQ(pathLeaf(QStringLiteral("Report.pdf")), QStringLiteral("Report.pdf"));
}
