#include "SeedNotesFile.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

#include <QtCore/QBuffer>
#include <QtCore/QUuid>
#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Not a test of its own: the end-to-end Markdown export test runs it to put the note "Plan",
// whose text holds the redacted word "secret" and a picture "photo.png", into the data folder.
TEST(MarkdownPlanSeeder, WritesAPlanWithARedactedWordAndAPicture)
{
    const QString folder = qEnvironmentVariable("MIRVO_E2E_MARKDOWN_SEED_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by tests/e2e/markdown_export_test.sh";
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));

    TextAttributes redacted;
    redacted.set(TextAttribute::Blackout, qint64(1));
    AttributedText body(u"Meet at "_s);
    body.append(u"secret"_s, redacted);
    body.append(u" spot\n"_s, {});
    body.appendAttachment({AttachmentKind::Image, u"photo.png"_s, png, std::nullopt}, {});

    NoteRecord note;
    note.id = QUuid::createUuid();
    note.title = u"Plan"_s;
    note.text = body.text();
    note.richTextDataV2 = StoredRichText::richTextDataV2(body);
    ASSERT_TRUE(note.richTextDataV2.has_value());
    writeSeedNotesFile(folder, note);
}
