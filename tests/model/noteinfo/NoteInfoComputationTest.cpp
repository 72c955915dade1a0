/*
 * Checks the summary of a note: a row for each object that takes up storage, the total size, and
 * counts of characters, words, lines and reminders. Each test fills a record, may write attachment
 * files into a temporary folder, and computes the summary with that folder's file lookup. Sizes
 * come from inline data, from the file on disk or from the object's content, depending on its
 * kind. A separate signature, also checked here, tells when a summary needs computing again.
 */
#include "model/noteinfo/NoteInfoComputation.h"

#include "NoteRecordTestSupport.h"
#include "model/note/record/NoteRecord.h"
#include "model/noteinfo/NoteTextStatistics.h"
#include "store/attachments/AttachmentFolder.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using NoteTesting::uuid;
using RowKind = NoteInfoData::RowKind;

namespace {

// A real attachment folder in a temporary directory, looked up as the store names its files.
class NoteInfoComputationTest : public ::testing::Test
{
protected:
    // Names of types such as Audio are expected in English, so the default locale is fixed. It
    // applies to the whole process, which is why it is put back after each test.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override { QLocale::setDefault(m_previous); }

    // The file is closed when the helper returns, so its full size is on disk before a summary is
    // computed. A failed open ends just this helper, and the test itself runs on.
    void writeAttachment(const QUuid &id, const QString &extension, qint64 bytes)
    {
        QFile file(m_folder.filePath(id, extension));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    }
    QString pathOf(const QUuid &id, const QString &extension) const
    {
        return m_folder.filePath(id, extension);
    }
    NoteInfoData info(const NoteRecord &record) const
    {
        return computeNoteInfo(record, m_folder.fileLookup());
    }

private:
    // Captures the default locale when the fixture is constructed, which happens before SetUp
    // replaces it.
    QLocale m_previous;
    QTemporaryDir m_dir;
    // Must stay declared after the temporary directory, because members are initialized in that
    // order and this one needs its path.
    AttachmentFolder m_folder{m_dir.path()};
};

FloatingImage image(int n, const QString &extension)
{
    FloatingImage item;
    item.id = uuid(n);
    item.fileExtension = extension;
    return item;
}

FloatingCodeBlock block(const std::optional<QString> &language, const QString &code)
{
    FloatingCodeBlock item;
    // A fixed id is enough, as no record here holds more than one of these blocks.
    item.id = uuid(50);
    item.language = language;
    item.code = code;
    return item;
}

} // namespace

TEST_F(NoteInfoComputationTest, EmptyNoteHasNoRowsAndNoCounts)
{
    EXPECT_EQ(info(NoteRecord()), NoteInfoData());
}

TEST_F(NoteInfoComputationTest, RowsFollowKindsThenListOrderAndOnlyStorageObjectsCount)
{
    // Objects are added in an order unlike the expected one, contact first and image last, so the
    // row order can come only from the kinds. Within a kind the list order holds, as for several
    // images.
    NoteRecord record;
    FloatingContactCard card;
    card.id = uuid(1);
    card.name = QStringLiteral("  Ada \n");
    record.floatingContactCards = {card};
    FloatingLinkPreview link;
    link.id = uuid(2);
    link.urlString = QStringLiteral("https://example.com/a");
    // A title of white space does not count, so the row is named by the link's address.
    link.title = QStringLiteral(" \t");
    record.floatingLinkPreviews = {link};
    FloatingTable table;
    table.id = uuid(3);
    record.floatingTables = {table};
    record.floatingCodeBlocks = {block(QStringLiteral("Python"), QStringLiteral("print(1)"))};
    FloatingVideo audio;
    audio.id = uuid(5);
    audio.isAudioOnly = true;
    audio.filename = QStringLiteral("Memo:1");
    FloatingVideo film;
    film.id = uuid(6);
    film.sizeBytes = 999; // the record's own size is not trusted
    record.floatingVideos = {audio, film};
    record.floatingImages = {image(7, QStringLiteral("png"))};
    record.floatingTextBoxes = {FloatingTextBox()};
    record.floatingDividers = {FloatingDivider()};
    // Of the media objects just the audio gets a file; the image and the film stay without one.
    writeAttachment(audio.id, audio.fileExtension, 40);

    const NoteInfoData data = info(record);
    QList<RowKind> kinds;
    for (const NoteInfoData::Row &row : data.rows)
        kinds.append(row.kind);
    // The audio and the film share one list but come out as different kinds. The text box and the
    // divider produce no row.
    EXPECT_EQ(kinds, (QList<RowKind>{RowKind::image, RowKind::audio, RowKind::video,
                                     RowKind::codeBlock, RowKind::table, RowKind::linkPreview,
                                     RowKind::contact}));
    const NoteInfoData::Row &audioRow = data.rows[1];
    // A colon in a stored file name is shown as a slash.
    EXPECT_EQ(audioRow.name, QStringLiteral("Memo/1"));
    EXPECT_EQ(audioRow.icon, QStringLiteral("waveform"));
    EXPECT_EQ(audioRow.localizedType, QStringLiteral("Audio"));
    EXPECT_EQ(audioRow.bytes, 40);
    EXPECT_EQ(audioRow.url, QUrl::fromLocalFile(pathOf(audio.id, audio.fileExtension)));
    // Missing files: listed, with neither size nor URL.
    EXPECT_EQ(data.rows[0].bytes, std::nullopt);
    EXPECT_EQ(data.rows[0].url, std::nullopt);
    EXPECT_EQ(data.rows[2].bytes, std::nullopt);
    EXPECT_EQ(data.rows[2].icon, QStringLiteral("film"));
    EXPECT_EQ(data.rows[3].localizedType, QStringLiteral("Python"));
    // A code block is measured by its code, and print(1) is 8 bytes long.
    EXPECT_EQ(data.rows[3].bytes, 8);
    EXPECT_EQ(data.rows[4].name, QStringLiteral("Table"));
    // A table has no file, so its size is that of its serialized JSON; the link preview is
    // measured the same way.
    EXPECT_EQ(data.rows[4].bytes, serializeJson(Json<FloatingTable>::write(table)).size());
    EXPECT_EQ(data.rows[5].name, link.urlString);
    EXPECT_EQ(data.rows[5].bytes, serializeJson(Json<FloatingLinkPreview>::write(link)).size());
    const NoteInfoData::Row &contact = data.rows[6];
    EXPECT_EQ(contact.name, QStringLiteral("Ada"));
    EXPECT_EQ(contact.id, card.id);
    // A contact is listed for its name but states that it has no size to show, which differs from
    // a file whose size is unknown.
    EXPECT_FALSE(contact.showsSize);
    EXPECT_EQ(contact.bytes, std::nullopt);
    // Rows without a size add nothing: 40 for the audio, 8 for the code, then the table and the
    // link preview.
    EXPECT_EQ(data.totalBytes,
              40 + 8 + *data.rows[4].bytes + *data.rows[5].bytes);
}

TEST_F(NoteInfoComputationTest, ImagesAreNumberedAndInlineBytesWinOverTheFile)
{
    NoteRecord record;
    FloatingImage inlined = image(1, QStringLiteral("jpg"));
    // Holds 12 bytes inline while its file has 500. The size must be the inline one, though the
    // URL still points to the file.
    inlined.data = QByteArray(12, 'i');
    // Without an extension the name has no dot either, and the image still takes its number, so
    // the next one is Image 3.
    FloatingImage bare = image(2, QString());
    record.floatingImages = {inlined, bare, image(3, QStringLiteral("PNG"))};
    writeAttachment(inlined.id, inlined.fileExtension, 500);
    // Written under png while the record says PNG: the file must still be found, and the extension
    // is shown in lower case.
    writeAttachment(uuid(3), QStringLiteral("png"), 1'234'567);

    const NoteInfoData data = info(record);
    ASSERT_EQ(data.rows.size(), 3);
    EXPECT_EQ(data.rows[0].name, QStringLiteral("Image 1.jpg"));
    EXPECT_EQ(data.rows[0].bytes, 12);
    EXPECT_EQ(data.rows[0].url, QUrl::fromLocalFile(pathOf(inlined.id, inlined.fileExtension)));
    EXPECT_EQ(data.rows[1].name, QStringLiteral("Image 2"));
    EXPECT_EQ(data.rows[2].name, QStringLiteral("Image 3.png"));
    EXPECT_EQ(data.rows[2].bytes, 1'234'567);
    EXPECT_EQ(data.totalBytes, 12 + 1'234'567);
}

TEST_F(NoteInfoComputationTest, FilesAreNamedForDisplayAndPdfsKnownByExtension)
{
    NoteRecord record;
    FloatingFileAttachment pdf;
    pdf.id = uuid(1);
    pdf.filename = QStringLiteral("Report:2024.pdf");
    // The upper-case extension shows that a PDF is recognized regardless of case.
    pdf.fileExtension = QStringLiteral("PDF");
    FloatingFileAttachment other;
    other.id = uuid(2);
    other.fileExtension = QStringLiteral("zip");
    record.floatingFileAttachments = {pdf, other};
    writeAttachment(pdf.id, pdf.fileExtension, 3);
    // A folder under the file's name exists but has no size to show.
    ASSERT_TRUE(QDir().mkpath(pathOf(other.id, other.fileExtension)));

    const NoteInfoData data = info(record);
    EXPECT_EQ(data.rows[0].name, QStringLiteral("Report/2024.pdf"));
    EXPECT_EQ(data.rows[0].kind, RowKind::pdf);
    EXPECT_EQ(data.rows[0].icon, QStringLiteral("doc.richtext"));
    EXPECT_EQ(data.rows[0].localizedType, QStringLiteral("PDF Document"));
    EXPECT_EQ(data.rows[0].bytes, 3);
    EXPECT_EQ(data.rows[1].kind, RowKind::file);
    EXPECT_EQ(data.rows[1].icon, QStringLiteral("doc"));
    // The path exists, so there is a URL, but a folder gives no size and stays out of the total.
    EXPECT_TRUE(data.rows[1].url.has_value());
    EXPECT_EQ(data.rows[1].bytes, std::nullopt);
    EXPECT_EQ(data.totalBytes, 3);
}

TEST_F(NoteInfoComputationTest, BlocksAreNamedByTitleCaptionOrFirstLine)
{
    // Longer than a row name may be, so the expected name is its first 60 characters.
    const QString title80(80, u't');
    // The first two lines are blank. The name comes from the third, trimmed to hello world, while
    // the size counts the whole code with its white space.
    const QString spacedCode = QStringLiteral("\n \t\n   hello world  \nsecond");
    FloatingCodeBlock titledText = block(QStringLiteral("Text"), spacedCode);
    titledText.title = title80;
    FloatingCodeBlock blankTitle = block(QStringLiteral("Text"), spacedCode);
    blankTitle.title = QStringLiteral("   ");
    FloatingCodeBlock codeWithTitle = block(QStringLiteral("Swift"), QStringLiteral("let x = 1"));
    codeWithTitle.title = QStringLiteral("Ignored");
    FloatingCodeBlock captioned = block(std::nullopt, QStringLiteral("x"));
    captioned.caption = QStringLiteral("  Caption ");
    FloatingCodeBlock blankCode = block(QStringLiteral("Go"), QStringLiteral(" \n\t\n"));
    blankCode.caption = QString();
    // Its size adds both forms of the content: 2 bytes for the accented letter in UTF-8 and 10 for
    // the rich text.
    FloatingCodeBlock rich = block(QStringLiteral("Text"), QStringLiteral("é"));
    rich.richTextData = QByteArray(10, 'r');
    // Only the exact language Text makes a text block; text in lower case is code. A text block
    // may be named by its title, a code block is not, as the row with let x = 1 shows. Failing
    // title and caption, the first line that is not blank gives the name, then the general name of
    // the kind. A missing language is shown as Code Block.
    const struct
    {
        FloatingCodeBlock block;
        RowKind kind;
        QString name;
        QString type;
        qint64 bytes;
    } cases[] = {
        {blankTitle, RowKind::textBlock, QStringLiteral("hello world"),
         QStringLiteral("Text Block"), spacedCode.toUtf8().size()},
        {titledText, RowKind::textBlock, title80.first(60), QStringLiteral("Text Block"),
         spacedCode.toUtf8().size()},
        {block(QStringLiteral("text"), QStringLiteral("a")), RowKind::codeBlock,
         QStringLiteral("a"), QStringLiteral("text"), 1},
        {codeWithTitle, RowKind::codeBlock, QStringLiteral("let x = 1"), QStringLiteral("Swift"), 9},
        {captioned, RowKind::codeBlock, QStringLiteral("Caption"), QStringLiteral("Code Block"), 1},
        {blankCode, RowKind::codeBlock, QStringLiteral("Code Block"), QStringLiteral("Go"), 4},
        {block(std::nullopt, QString()), RowKind::codeBlock, QStringLiteral("Code Block"),
         QStringLiteral("Code Block"), 0},
        {rich, RowKind::textBlock, QStringLiteral("é"), QStringLiteral("Text Block"), 2 + 10},
    };
    for (const auto &c : cases) {
        NoteRecord record;
        record.floatingCodeBlocks = {c.block};
        // Asking for row 0 this way gives a default row if the list is empty, so a missing row
        // shows as a failed comparison and not a crash.
        const NoteInfoData::Row row = info(record).rows.value(0);
        EXPECT_EQ(row.kind, c.kind) << c.name.toStdString();
        EXPECT_EQ(row.name, c.name);
        EXPECT_EQ(row.localizedType, c.type) << c.name.toStdString();
        EXPECT_EQ(row.bytes, c.bytes) << c.name.toStdString();
        EXPECT_EQ(row.url, std::nullopt);
    }
}

TEST_F(NoteInfoComputationTest, CountsComeFromThePlainTextAndTheReminderList)
{
    NoteRecord record;
    record.text = QStringLiteral("Hello, world! It's 3.5 o'clock\n\n👨‍👩‍👧\n");
    record.reminders = {NoteReminder(), NoteReminder()};
    FloatingTable table;
    table.title = QStringLiteral("Not counted");
    record.floatingTables = {table};
    const NoteInfoData data = info(record);
    EXPECT_EQ(data.characters, NoteTextStatistics::characters(record.text));
    // The first line has 30 characters, two line breaks follow, the family emoji counts as one
    // although it is made of several code points, and the last line break makes 34.
    EXPECT_EQ(data.characters, 30 + 2 + 1 + 1);
    // The words are Hello, world, It's, 3.5 and o'clock: an apostrophe or a decimal point does not
    // split a word, and the emoji is none. The table's title is not counted.
    EXPECT_EQ(data.words, 5);
    // The empty line in the middle counts, but the line break at the end opens no further line.
    EXPECT_EQ(data.lines, 3);
    EXPECT_EQ(data.reminders, 2);
}

TEST_F(NoteInfoComputationTest, SignatureChangesWithWhatTheSnapshotShows)
{
    NoteRecord record;
    record.text = QStringLiteral("abc");
    FloatingCodeBlock code = block(QStringLiteral("Go"), QStringLiteral("x"));
    record.floatingCodeBlocks = {code};
    const size_t base = noteContentSignature(record);
    // Computing it twice for an unchanged record must give the same value, or summaries would be
    // redone for nothing.
    EXPECT_EQ(noteContentSignature(record), base);

    // An edit that keeps the length goes unnoticed by itself, so the signature relies on another
    // value, such as the modification date, moving with it.
    NoteRecord sameLength = record;
    sameLength.text = QStringLiteral("xyz");
    EXPECT_EQ(noteContentSignature(sameLength), base) << "only the length of the text is read";

    // Each change is applied alone to a fresh copy, so each must alter the signature by itself.
    // Changing the language to Text matters because it turns the row into a text block, and the
    // contact matters although it has no size.
    const std::function<void(NoteRecord &)> changes[] = {
        [](NoteRecord &r) { r.text += u'd'; },
        [](NoteRecord &r) { r.modifiedAt = Date(r.modifiedAt.secondsSinceReference() + 1); },
        [](NoteRecord &r) { r.reminders.append(NoteReminder()); },
        [](NoteRecord &r) { r.floatingCodeBlocks[0].caption = QStringLiteral("c"); },
        [](NoteRecord &r) { r.floatingCodeBlocks[0].language = QStringLiteral("Text"); },
        [](NoteRecord &r) { r.floatingImages.append(image(9, QStringLiteral("png"))); },
        [](NoteRecord &r) {
            FloatingContactCard card;
            card.name = QStringLiteral("Ada");
            r.floatingContactCards.append(card);
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        NoteRecord changed = record;
        changes[i](changed);
        // The index in the message tells which of the changes went unnoticed.
        EXPECT_NE(noteContentSignature(changed), base) << i;
    }
}
