/*
 * Checks reading text from image files and storing that text in notes, with real Tesseract runs
 * and a real note store on temporary folders. In the first fixture a request passes from the
 * service to a counting recognizer and comes back through a completion, so the tests can tell a
 * refused file from one that was read and had no text. Completions of accepted requests arrive
 * through the event loop, so tests pump events before looking at answers. The second fixture feeds
 * text to the static storing function and looks at the note record and the saved file. Throughout,
 * no value means "not read" and an empty string means "read, nothing found".
 */
#include "TestSupport.h"
#include "TextImages.h"
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "objects/media/images/ImageOCRService.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "platform/vision/tesseract/TesseractTextRecognizer.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "store/files/NotesFile.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What the worker handed to the recognizer.
struct RecognizerTally
{
    // Atomic because the recognizer writes these off the main thread while the test reads them on
    // it.
    std::atomic<int> images = 0;
    std::atomic<int> longestEdge = 0;
};

// The real recognizer, counting what it is given.
class TallyingRecognizer final : public TextRecognizer
{
public:
    // Keeps a reference to the tally, so the tally must outlive the service that owns this
    // recognizer.
    TallyingRecognizer(RecognizerTally &tally, QString dataFolder = {})
        : m_tally(tally), m_tesseract(std::move(dataFolder))
    {}

    std::expected<QString, TextRecognitionError> recognizeText(const QImage &image,
                                                               std::stop_token stop) override
    {
        // Counted before Tesseract runs, so a reading that fails is counted too. A tally of zero
        // therefore means the service refused the image before reaching the recognizer.
        ++m_tally.images;
        // Keeps the largest side seen so far: a 1200 x 400 image after an empty tally gives 1200.
        m_tally.longestEdge = std::max({m_tally.longestEdge.load(), image.width(), image.height()});
        return m_tesseract.recognizeText(image, std::move(stop));
    }

private:
    RecognizerTally &m_tally;
    TesseractTextRecognizer m_tesseract;
};

// One answer delivered to a completion, and where it ran.
struct OCRAnswer
{
    std::optional<QString> text;
    bool onMainThread = false;
};

class ImageOCRServiceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // The folder is handed on to Tesseract as its data folder; a test passes an empty one to make
    // recognition fail.
    void makeService(QString dataFolder = {})
    {
        service = std::make_unique<ImageOCRService>(
            std::make_unique<TallyingRecognizer>(tally, std::move(dataFolder)));
    }

    // Uses EXPECT and not ASSERT because a fatal assertion can't be used in a function that
    // returns a value. After a failed save the test goes on with the path.
    QString writeImage(const QString &name, const QImage &image)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // The file name is fixed, so a second call in one test overwrites the first image.
    QString writeMirvoImage(QSize size = {1200, 400})
    {
        return writeImage(QStringLiteral("mirvo.png"),
                          textImage({QStringLiteral("MIRVO 42")}, size, 140));
    }

    // A completion that appends what it receives to `answers`.
    ImageOCRService::Completion recordInto(QList<OCRAnswer> &answers)
    {
        // Holds the list by reference, so the list must live until the request is answered. The
        // thread is compared inside the completion, since that is the one place where it can be
        // seen.
        return [&answers](const std::optional<QString> &text) {
            answers.append({text, QThread::currentThread() == qApp->thread()});
        };
    }

    // Members are destroyed in reverse order: the service goes first, while the tally it counts
    // into and the folder it reads from still exist.
    QTemporaryDir dir;
    RecognizerTally tally;
    std::unique_ptr<ImageOCRService> service;
};

TEST_F(ImageOCRServiceTest, ImagesBelowTheFloorGetNoneAtOnce)
{
    makeService();
    const QString path = writeMirvoImage();
    const double nan = std::nan("");
    const double infinity = std::numeric_limits<double>::infinity();
    // The first two fall one short of the 120 points on the longer side that the next test gets
    // through with. A NaN makes each ordering comparison false and an infinite width passes a
    // plain lower bound, so such sizes need a check of their own.
    const QList<std::pair<double, double>> sizes{
        {119, 80}, {80, 119}, {0, 0}, {-500, 100}, {nan, 500}, {500, nan}, {infinity, 500}};
    for (const auto &[width, height] : sizes) {
        const QUuid id = QUuid::createUuid();
        QList<OCRAnswer> answers;
        service->recognize(id, path, width, height, recordInto(answers));
        // No events are processed before this, so the completion must have run inside recognize
        // itself.
        ASSERT_EQ(answers.size(), 1) << width << " x " << height;
        EXPECT_EQ(answers.first().text, std::nullopt);
        EXPECT_FALSE(service->isRecognizing(id));
    }
    // The file is 1200 x 400, so it was the size given with the request that ruled it out, not the
    // size of the picture.
    EXPECT_EQ(tally.images, 0);
}

TEST_F(ImageOCRServiceTest, ImageAtTheFloorIsReadAndWithoutTextGivesEmptyText)
{
    makeService();
    QImage blank(120, 80, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QString path = writeImage(QStringLiteral("blank.png"), blank);
    const QUuid id = QUuid::createUuid();
    QList<OCRAnswer> answers;
    service->recognize(id, path, 120, 80, recordInto(answers));
    // An accepted request is still open when recognize returns; its answer needs the event loop.
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_TRUE(service->isRecognizing(id));
    // Waits for a real reading pass this larger limit; waits where the answer is none without a
    // reading use the helper's default.
    ASSERT_TRUE(processEventsUntil([&] { return !answers.isEmpty(); }, 60000));
    // A null QString equals an empty one, so this asks for a value that is present but empty.
    // Comparing with nullopt instead would mean the file had not been read.
    EXPECT_EQ(answers.first().text, QString());
    EXPECT_TRUE(answers.first().onMainThread);
    EXPECT_FALSE(service->isRecognizing(id));
}

TEST_F(ImageOCRServiceTest, TwoRequestsForOneImageGiveOneRecognitionAndOneCompletion)
{
    makeService();
    const QString path = writeMirvoImage();
    const QUuid id = QUuid::createUuid();
    QList<OCRAnswer> first;
    QList<OCRAnswer> second;
    service->recognize(id, path, 1200, 400, recordInto(first));
    // Same id while the first request is open: this one is dropped together with its completion,
    // which is why `second` stays empty below.
    service->recognize(id, path, 1200, 400, recordInto(second));
    ASSERT_TRUE(processEventsUntil([&] { return !first.isEmpty(); }, 60000));
    // One more round of events, so that a stray second answer would have its chance to show up
    // before the counts are checked.
    QCoreApplication::processEvents();

    ASSERT_EQ(first.size(), 1);
    ASSERT_TRUE(first.first().text.has_value());
    EXPECT_TRUE(first.first().text->contains(u"MIRVO 42")) << first.first().text->toStdString();
    EXPECT_TRUE(first.first().onMainThread);
    EXPECT_TRUE(second.isEmpty());
    EXPECT_EQ(tally.images, 1);
    EXPECT_FALSE(service->isRecognizing(id));

    // The service keeps no answers: once delivered, the image may be asked about again.
    service->recognize(id, path, 1200, 400, recordInto(second));
    ASSERT_TRUE(processEventsUntil([&] { return !second.isEmpty(); }, 60000));
    EXPECT_EQ(tally.images, 2);
}

TEST_F(ImageOCRServiceTest, LargeImagesAreScaledDownBeforeReading)
{
    makeService();
    const QString path = writeImage(QStringLiteral("wide.png"),
                                    textImage({QStringLiteral("MIRVO 42")}, {4000, 1200}, 300));
    QList<OCRAnswer> answers;
    service->recognize(QUuid::createUuid(), path, 4000, 1200, recordInto(answers));
    ASSERT_TRUE(processEventsUntil([&] { return !answers.isEmpty(); }, 60000));
    // Equality, not an upper bound: the 4000 point side must be brought down to exactly the limit,
    // and the text must still be legible afterwards.
    EXPECT_EQ(tally.longestEdge, ImageOCRService::maximumRecognitionEdge);
    ASSERT_TRUE(answers.first().text.has_value());
    EXPECT_TRUE(answers.first().text->contains(u"MIRVO 42"));
}

TEST_F(ImageOCRServiceTest, FilesThatCannotBeReadGiveNone)
{
    makeService();
    const QString mirvo = writeMirvoImage();
    const QString notAnImage = dir.filePath(QStringLiteral("notes.png"));
    writeBytes(notAnImage, "plain text, not an image");
    const QString empty = dir.filePath(QStringLiteral("empty.png"));
    writeBytes(empty, {});
    const QString link = dir.filePath(QStringLiteral("link.png"));
    // The link leads to a picture that reads well in other tests, so a refusal here is due to its
    // being a link.
    ASSERT_TRUE(QFile::link(mirvo, link));

    for (const QString &path :
         {dir.filePath(QStringLiteral("missing.png")), notAnImage, empty, link, dir.path()}) {
        QList<OCRAnswer> answers;
        // The stated 1200 x 400 clears the size floor, which leaves the file itself as the reason
        // for getting none.
        service->recognize(QUuid::createUuid(), path, 1200, 400, recordInto(answers));
        ASSERT_TRUE(processEventsUntil([&] { return !answers.isEmpty(); }));
        EXPECT_EQ(answers.first().text, std::nullopt) << path.toStdString();
    }
    // None of the five paths got as far as the recognizer.
    EXPECT_EQ(tally.images, 0);
}

TEST_F(ImageOCRServiceTest, SynchronousReadingWaitsForTheAnswer)
{
    makeService();
    // Returns the answer directly, so no events are pumped here. A file that can't be read gives
    // none, as in the asynchronous case.
    const std::optional<QString> text = service->performRecognition(writeMirvoImage());
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->contains(u"MIRVO 42"));
    EXPECT_EQ(service->performRecognition(dir.filePath(QStringLiteral("missing.png"))),
              std::nullopt);
}

TEST_F(ImageOCRServiceTest, WithoutLanguageDataEveryRequestGivesNone)
{
    QTemporaryDir emptyFolder;
    // Without language data the recognizer reports an error, and the service turns that into none
    // and not into empty text, so a failure isn't mistaken for an image without words.
    makeService(emptyFolder.path());
    QList<OCRAnswer> answers;
    service->recognize(QUuid::createUuid(), writeMirvoImage(), 1200, 400, recordInto(answers));
    ASSERT_TRUE(processEventsUntil([&] { return !answers.isEmpty(); }));
    EXPECT_EQ(answers.first().text, std::nullopt);
}

TEST_F(ImageOCRServiceTest, RequestsAreAnsweredInOrderAndWaitingOnesEndWithTheService)
{
    makeService();
    const QString path = writeMirvoImage();
    QList<int> order;
    QList<OCRAnswer> answers;
    for (int request = 0; request < 3; ++request) {
        // A new id for each request keeps them from being merged, although all of them read the
        // same file.
        service->recognize(QUuid::createUuid(), path, 1200, 400,
                           [&, request](const std::optional<QString> &text) {
                               // The number is captured by value because the loop variable is gone
                               // by the time the answer comes.
                               order.append(request);
                               answers.append({text, true});
                           });
    }
    // Stops at the first answer, so request 0 is known to be finished while later ones are still
    // queued.
    ASSERT_TRUE(processEventsUntil([&] { return !answers.isEmpty(); }, 60000));
    for (int request = 3; request < 6; ++request) {
        service->recognize(QUuid::createUuid(), path, 1200, 400,
                           [&, request](const std::optional<QString> &text) {
                               order.append(request);
                               answers.append({text, true});
                           });
    }
    // Ending the service stops the reading under way; the requests still waiting are answered
    // with none on the main thread.
    service.reset();
    ASSERT_TRUE(processEventsUntil([&] { return answers.size() == 6; }));
    EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 4, 5}));
    // Requests 1 to 3 aren't checked for text, because which of them was being read when the
    // service ended depends on timing. Request 0 was answered before that, and 4 and 5 were still
    // waiting.
    EXPECT_TRUE(answers.at(0).text.has_value());
    EXPECT_EQ(answers.at(4).text, std::nullopt);
    EXPECT_EQ(answers.at(5).text, std::nullopt);
}

// A real store on a temporary folder holding one note with two images.
class StoreRecognizedImageTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StoreEnvironment environment;
        environment.dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        // The environment gets plain pointers to fixture members. They are declared before the
        // store, so they are destroyed after it.
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        noteID = store->createNote(Rect{100, 100, 320, 400}).id;
        FloatingImage first;
        first.id = imageID;
        FloatingImage second;
        second.id = otherImageID;
        store->updateNote(noteID, [&](NoteRecord &record) {
            record.floatingImages = {first, second};
        });
    }

    void setRecognizedText(const std::optional<QString> &text)
    {
        // Index 0 is the image with `imageID`, by the order set in SetUp.
        store->updateNote(noteID, false, [&](NoteRecord &record) {
            record.floatingImages[0].recognizedText = text;
        });
    }

    // Returns a copy, so a record taken before a change can be compared with one taken after it.
    // The note must exist, as the result is dereferenced unchecked.
    NoteRecord record() const { return *store->noteByID(noteID); }

    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    // Built from the keychain, which therefore has to be declared above it.
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store;
    QUuid noteID;
    QUuid imageID = QUuid::createUuid();
    QUuid otherImageID = QUuid::createUuid();
};

TEST_F(StoreRecognizedImageTextTest, KeepsTrimmedTextOnlyInAnImageWithoutOne)
{
    struct Case
    {
        std::optional<QString> stored;
        std::optional<QString> given;
        std::optional<QString> expected;
    };
    // Text is trimmed at both ends while inner line breaks stay. "\n " trims to empty and is
    // stored as such, which marks the image as read. In the last case that stored empty text
    // counts as an answer, so "LATER" is not taken; given none, the field stays unset.
    const QList<Case> cases{
        {std::nullopt, QStringLiteral(" \n MIRVO 42\nSECOND LINE \t\n"),
         QStringLiteral("MIRVO 42\nSECOND LINE")},
        {std::nullopt, QString(), QString()},
        {std::nullopt, QStringLiteral("\n "), QString()},
        {std::nullopt, std::nullopt, std::nullopt},
        {QStringLiteral("EARLIER"), QStringLiteral("LATER"), QStringLiteral("EARLIER")},
        {QString(), QStringLiteral("LATER"), QString()},
    };
    for (const Case &c : cases) {
        // Puts the image into the starting state of the case, so no case depends on the one
        // before.
        setRecognizedText(c.stored);
        ImageOCRService::storeRecognizedImageText(*store, noteID, imageID, c.given);
        EXPECT_EQ(record().floatingImages.at(0).recognizedText, c.expected)
            << c.given.value_or(u"<none>"_s).toStdString();
        EXPECT_EQ(record().floatingImages.at(1).recognizedText, std::nullopt);
    }
}

TEST_F(StoreRecognizedImageTextTest, IsNoContentEditAndReachesTheNotesFile)
{
    const NoteRecord before = record();
    // Moves the clock on a minute, so that a timestamp touched by the storing would differ from
    // the one in `before`.
    scheduler.advanceSeconds(60);
    ImageOCRService::storeRecognizedImageText(*store, noteID, imageID, u"MIRVO 42"_s);
    // Unknown notes and images are passed over.
    ImageOCRService::storeRecognizedImageText(*store, QUuid::createUuid(), imageID, u"X"_s);
    ImageOCRService::storeRecognizedImageText(*store, noteID, QUuid::createUuid(), u"X"_s);

    const NoteRecord after = record();
    EXPECT_EQ(after.modifiedAt, before.modifiedAt);
    EXPECT_EQ(after.contentEditedAt, before.contentEditedAt);
    EXPECT_EQ(after.floatingImages.at(0).recognizedText, u"MIRVO 42"_s);
    EXPECT_EQ(after.floatingImages.at(1).recognizedText, std::nullopt);

    // Writes the pending change out now; the file is read back right after.
    ASSERT_TRUE(store->flushPendingSaves());
    const NotesFile::ReadResult file =
        NotesFile::read(dir.filePath(QStringLiteral("Mirvo/notes.json")));
    ASSERT_EQ(file.notes.size(), 1);
    EXPECT_EQ(file.notes.first().floatingImages.at(0).recognizedText, u"MIRVO 42"_s);
}

// Joins both halves: the completion passes none on to the storing function, and the image stays
// unread instead of being marked as having no text.
TEST_F(StoreRecognizedImageTextTest, NothingIsStoredWithoutLanguageData)
{
    QTemporaryDir emptyFolder;
    ImageOCRService service(std::make_unique<TesseractTextRecognizer>(emptyFolder.path()));
    const QString path = dir.filePath(QStringLiteral("mirvo.png"));
    ASSERT_TRUE(textImage({QStringLiteral("MIRVO 42")}, {1200, 400}, 140).save(path));
    bool answered = false;
    service.recognize(imageID, path, 1200, 400, [&](const std::optional<QString> &text) {
        ImageOCRService::storeRecognizedImageText(*store, noteID, imageID, text);
        answered = true;
    });
    ASSERT_TRUE(processEventsUntil([&] { return answered; }));
    EXPECT_EQ(record().floatingImages.at(0).recognizedText, std::nullopt);
}

} // namespace
