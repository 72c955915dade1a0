/*
 * Checks that the records of floating objects survive a round trip through JSON, compare by their
 * stored keys, and repair bad input. Sample records come from a JSON test data file; a template
 * reads one, writes it back, then alters one key at a time and expects the result to differ. Two
 * further tests cover the shared field rules and numbers that JSON can't express.
 */
#include "JsonTestSupport.h"
#include "TestSupport.h"
#include "model/inline/FileAttachment.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/FloatingTextBox.h"
#include "model/objects/media/FloatingVideo.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

namespace {

// A record of every kind with every key set to a value other than its default.
QJsonObject fullRecord(const char *kind)
{
    // Static, so the file is read and parsed once for all kinds.
    static const QJsonObject all =
        jsonValue(readTestData("floating-objects-full.json").constData()).toObject();
    QJsonObject record = all.value(QLatin1StringView(kind)).toObject();
    if (qstrcmp(kind, "FloatingContactCard") == 0) {
        // A real PNG made on the spot, so avatarData holds bytes that decode as an image.
        QImage avatar(4, 4, QImage::Format_RGB32);
        avatar.fill(Qt::red);
        QBuffer png;
        png.open(QIODevice::WriteOnly);
        avatar.save(&png, "PNG");
        record.insert(QStringLiteral("avatarData"), QString::fromLatin1(png.data().toBase64()));
    }
    return record;
}

// Another value of the same JSON type that reading cannot take for the original.
QJsonValue changed(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return !value.toBool();
    case QJsonValue::Double:
        // The sample number needs room above it: one already at its upper limit would be clamped
        // back to the same value and the inequality check would fail.
        return value.toDouble() + 1;
    case QJsonValue::String:
        // An enum name with an x behind it, such as "bluex", is unknown and reads as the default,
        // so the sample has to hold another value than the default.
        return QString(value.toString() + u'x');
    case QJsonValue::Array: {
        QJsonArray shorter = value.toArray();
        // The array must have an item to lose.
        shorter.removeLast();
        return shorter;
    }
    default:
        // Objects and null come back unchanged, so a sample key holding one would fail the
        // inequality check.
        return value;
    }
}

template<class T> void expectEveryKeyStoredAndCompared(const char *kind)
{
    SCOPED_TRACE(kind);
    const QJsonObject full = fullRecord(kind);
    // An unknown kind gives an empty object, and the loop over its keys would then pass without
    // checking anything.
    ASSERT_FALSE(full.isEmpty());
    const T record = decoded<T>(QJsonValue(full));
    // Holds only if the sample has each value in its final form, such as a colour as "AB12CD"
    // without the #.
    EXPECT_EQ(encoded(record), full) << "a full record is written back as read";
    EXPECT_EQ(decoded<T>(QJsonValue(full)), record);
    for (auto it = full.begin(); it != full.end(); ++it) {
        // One key changes per round, so a failure names the field left out of reading or of the
        // comparison.
        QJsonObject altered = full;
        altered.insert(it.key(), changed(it.value()));
        EXPECT_NE(decoded<T>(QJsonValue(altered)), record)
            << it.key().toStdString() << " takes part in equality";
    }
    EXPECT_FALSE(Json<T>::read(QJsonValue(QJsonArray{})));
    EXPECT_FALSE(Json<T>::read(QJsonValue(42)));
}

} // namespace

TEST(FloatingObjectRecordsTest, EveryKeyIsStoredAndCompared)
{
    // Each name has to match the key of its sample in the test data file.
    expectEveryKeyStoredAndCompared<FloatingTextBox>("FloatingTextBox");
    expectEveryKeyStoredAndCompared<FloatingCodeBlock>("FloatingCodeBlock");
    expectEveryKeyStoredAndCompared<FloatingChecklist>("FloatingChecklist");
    expectEveryKeyStoredAndCompared<FloatingDivider>("FloatingDivider");
    expectEveryKeyStoredAndCompared<FloatingShape>("FloatingShape");
    expectEveryKeyStoredAndCompared<FloatingImage>("FloatingImage");
    expectEveryKeyStoredAndCompared<FloatingVideo>("FloatingVideo");
    expectEveryKeyStoredAndCompared<FloatingFileAttachment>("FloatingFileAttachment");
    expectEveryKeyStoredAndCompared<FileAttachment>("FileAttachment");
    expectEveryKeyStoredAndCompared<FloatingNoteReference>("FloatingNoteReference");
    expectEveryKeyStoredAndCompared<FloatingFolderShortcut>("FloatingFolderShortcut");
    expectEveryKeyStoredAndCompared<FloatingLinkPreview>("FloatingLinkPreview");
    expectEveryKeyStoredAndCompared<FloatingContactCard>("FloatingContactCard");
}

TEST(FloatingObjectRecordsTest, SharedFieldRules)
{
    const struct
    {
        const char *json;
        double x;
        std::optional<QString> customColorHex;
        FloatingObjectColorTheme theme;
    } cases[] = {
        {R"({"x": 2500000})", 1'000'000, std::nullopt, FloatingObjectColorTheme::followNote},
        {R"({"x": -2500000})", -1'000'000, std::nullopt, FloatingObjectColorTheme::followNote},
        {R"({"x": "12"})", 0, std::nullopt, FloatingObjectColorTheme::followNote},
        {R"({"customColorHex": " #ab12cd\n"})", 0, QStringLiteral("AB12CD"),
         FloatingObjectColorTheme::followNote},
        {R"({"customColorHex": "abc"})", 0, std::nullopt, FloatingObjectColorTheme::followNote},
        {R"({"customColorHex": "AB12CG"})", 0, std::nullopt, FloatingObjectColorTheme::followNote},
        {R"({"colorTheme": "Blue"})", 0, std::nullopt, FloatingObjectColorTheme::followNote},
        {R"({"colorTheme": "sepia"})", 0, std::nullopt, FloatingObjectColorTheme::followNote},
        {R"({"colorTheme": "blue"})", 0, std::nullopt, FloatingObjectColorTheme::blue},
    };
    for (const auto &c : cases) {
        // The rules are the same in every kind; two kinds stand for all.
        const auto box = decoded<FloatingTextBox>(c.json);
        // Numbers are clamped to a million either way, and the text "12" isn't converted but reads
        // as 0.
        EXPECT_EQ(box.x, c.x) << c.json;
        EXPECT_EQ(box.customColorHex, c.customColorHex) << c.json;
        EXPECT_EQ(box.colorTheme, c.theme) << c.json;
        const auto card = decoded<FloatingContactCard>(c.json);
        EXPECT_EQ(card.x, c.x) << c.json;
        EXPECT_EQ(card.customColorHex, c.customColorHex) << c.json;
    }
    // A record without an id gets a new one at each read.
    EXPECT_NE(decoded<FloatingTextBox>("{}").id, decoded<FloatingTextBox>("{}").id);
}

TEST(FloatingObjectRecordsTest, NonFiniteNumbersNeverReachTheFile)
{
    FloatingTextBox box = decoded<FloatingTextBox>("{}");
    // Set directly in memory, so that writing alone has to catch them; x goes out as 0 and width
    // as 200.
    box.x = std::numeric_limits<double>::infinity();
    box.width = std::numeric_limits<double>::quiet_NaN();
    const QJsonObject written = encoded(box);
    EXPECT_EQ(written.value(QStringLiteral("x")), 0);
    EXPECT_EQ(written.value(QStringLiteral("width")), 200);
    EXPECT_FALSE(serializeJson(written).contains("nan"));
}
