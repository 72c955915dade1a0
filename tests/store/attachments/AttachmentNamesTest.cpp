/*
 * Runs a table of raw extensions through sanitizedFileExtension: dots, slashes and accented
 * letters drop out, capitals become lower case, 26 letters are cut to 16, and an empty result
 * becomes bin.
 */
#include "store/attachments/AttachmentNames.h"

#include <gtest/gtest.h>

namespace {

TEST(AttachmentNames, ExtensionsAreMadeSafeForFileNames)
{
    const struct
    {
        const char16_t *given;
        const char *safe;
    } cases[] = {
        {u"JPG", "jpg"},
        {u"tar.gz", "targz"},
        {u"", "bin"},
        {u".", "bin"},
        {u"../../etc", "etc"},
        {u"p\u00e9g", "pg"},
        {u"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sanitizedFileExtension(QStringView(c.given)), QString::fromLatin1(c.safe))
            << QString::fromUtf16(c.given).toStdString();
}

} // namespace
