/*
 * Drives the shared GridQuickLookController and looks at the shared PreviewPanel it shows its
 * files in, then checks separately which widget PreviewContent builds for a file. Controller and
 * panel outlive each test, so the fixture closes the preview afterwards. The controller tests
 * present files from a temporary folder, send keys and clicks to various windows, and expect the
 * panel's visibility and the controller's file list to end together.
 */
#include "objects/preview/GridQuickLookController.h"
#include "objects/preview/PreviewContent.h"
#include "objects/preview/PreviewPanel.h"
#include "objects/preview/PreviewPicture.h"

#include "TestSupport.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <gtest/gtest.h>

namespace {

// Counts the presses that really reach a widget, which shows whether a click was swallowed on its
// way. It writes to the caller's integer, which must outlive it.
class ClickCounter final : public QWidget
{
public:
    explicit ClickCounter(int &clicks) : m_clicks(clicks) {}

protected:
    void mousePressEvent(QMouseEvent *) override { ++m_clicks; }

private:
    int &m_clicks;
};

class GridQuickLookControllerTest : public ::testing::Test
{
protected:
    // The controller is shared by the whole program, so a preview left open would carry over into
    // the next test. This runs before the members are destroyed, while the temporary folder still
    // exists.
    void TearDown() override { controller.close(); }

    QString file(const QString &name, const QByteArray &bytes = "text")
    {
        const QString path = dir.filePath(name);
        writeBytes(path, bytes);
        return path;
    }
    static PreviewPanel &panel() { return PreviewPanel::shared(); }

    QTemporaryDir dir;
    GridQuickLookController &controller = GridQuickLookController::shared();
};

} // namespace

TEST_F(GridQuickLookControllerTest, DropsMissingFilesAndStartsWhereAsked)
{
    const QString a = file("a.txt"), c = file("c.txt");
    // Only the path is made; the file is never written, so it stands for one deleted since the
    // list was built.
    const QString b = dir.filePath("b.txt");
    const QStringList given{a, b, c};

    // The start counts in the list as given: 2 means c, although c sits at index 1 once b is
    // dropped.
    controller.present(given, 2);
    EXPECT_EQ(controller.files(), QStringList({a, c}));
    EXPECT_EQ(panel().files(), QStringList({a, c}));
    EXPECT_EQ(panel().currentFile(), c);
    EXPECT_TRUE(controller.isShowing(c));
    EXPECT_FALSE(controller.isShowing(a));

    // A second present while showing only swaps the current item.
    controller.present(given, 1);
    EXPECT_EQ(panel().currentFile(), a) << "the missing start falls back to the first";
    // One index before the list and one just past its three entries; both must leave the first
    // file current instead of failing.
    for (const int start : {-1, 3}) {
        controller.present(given, start);
        EXPECT_EQ(panel().currentFile(), a) << start;
    }

    controller.close();
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(controller.files().isEmpty());
    EXPECT_FALSE(controller.isShowing(a));

    // Nothing left to show changes nothing.
    controller.present({b}, 0);
    EXPECT_FALSE(panel().isVisible());
}

TEST_F(GridQuickLookControllerTest, EscapeAndSpaceCloseUnlessAModifierIsHeld)
{
    const QString a = file("a.txt");
    // A separate window receives the keys, so the preview can close only if the controller sees
    // keys sent outside its panel.
    QWidget elsewhere;
    elsewhere.show();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Space}) {
        // The plain key at the end of each round closes the preview, so the next key needs it
        // opened again.
        controller.present({a}, 0);
        for (const auto held : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier,
                                Qt::MetaModifier}) {
            QTest::keyClick(&elsewhere, key, held);
            EXPECT_TRUE(panel().isVisible()) << key << held;
        }
        // Anywhere in the program, not only in the panel.
        QTest::keyClick(&elsewhere, key);
        EXPECT_FALSE(panel().isVisible()) << key;
        EXPECT_TRUE(controller.files().isEmpty());
    }
}

TEST_F(GridQuickLookControllerTest, AClickOutsideClosesAndIsSwallowedButTheSourceWindowKeepsIt)
{
    const QString a = file("a.txt");
    QWidget source;
    source.show();
    // The source has to be the active window before present() is called, as the preview is to
    // treat it as the window it was opened from.
    source.activateWindow();
    QApplication::setActiveWindow(&source);
    controller.present({a}, 0);
    ASSERT_TRUE(panel().isVisible());

    QTest::mouseClick(&source, Qt::LeftButton);
    EXPECT_TRUE(panel().isVisible()) << "the window it was opened from keeps it";
    QTest::mouseClick(panel().content(), Qt::LeftButton);
    EXPECT_TRUE(panel().isVisible());

    int clicks = 0;
    ClickCounter other(clicks);
    other.show();
    // The press closes the preview and must not reach the widget, so the counter is still 0; the
    // second click finds nothing open and arrives.
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(clicks, 0) << "the closing click does nothing else";
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "once closed, clicks pass";
}

TEST_F(GridQuickLookControllerTest, ThePanelClosingOrAnotherOwnerEndsThePreview)
{
    const QString a = file("a.txt");
    controller.present({a}, 0);
    // Closes the panel behind the controller's back; the controller must still notice and forget
    // its files.
    panel().close();
    EXPECT_TRUE(controller.files().isEmpty());

    controller.present({a}, 0);
    QObject other;
    bool released = false;
    // The panel has one owner at a time: presenting for another one ends the controller's preview,
    // even with the same file. The callback belongs to the new owner and runs when Escape closes
    // the panel.
    panel().present({a}, 0, &other, [&] { released = true; });
    EXPECT_TRUE(controller.files().isEmpty()) << "the text view took the panel over";
    EXPECT_FALSE(controller.isShowing(a));
    QTest::keyClick(&panel(), Qt::Key_Escape);
    EXPECT_TRUE(released);
}

TEST(PreviewContentTest, ShowsEachKindOrTheFileCard)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("picture.png");
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(png));
    const QString text = dir.filePath("long.txt");
    // One byte is one character in this text, so the length shown can be compared with the byte
    // limit; the 500 extra must be cut off.
    writeBytes(text, QByteArray(PreviewContent::textPreviewBytes + 500, 'x'));
    const QString odd = dir.filePath("data.bin");
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    writeBytes(odd, QByteArray("\x00\x01\x02\x03", 4));
    // Named as a picture, holding none.
    const QString fake = dir.filePath("fake.png");
    writeBytes(fake, "not a picture");

    const QString pdf = dir.filePath("two pages.pdf");
    {
        // The inner scope ends the painter and then the writer, so the PDF is complete before it
        // is read. The writer starts on a first page, and newPage() makes the second.
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        writer.newPage();
    }

    // A sound and a video play on the panel's own player.
    EXPECT_EQ(PreviewContent::kindOf(dir.filePath("clip.wav")), PreviewContent::Kind::media);
    // Neither clip exists on disk, so the kind has to come from the name.
    EXPECT_EQ(PreviewContent::kindOf(dir.filePath("clip.mp4")), PreviewContent::Kind::media);
    EXPECT_EQ(PreviewContent::kindOf(pdf), PreviewContent::Kind::pdf);
    EXPECT_EQ(PreviewContent::kindOf(text), PreviewContent::Kind::text);

    QWidget parent;
    // The cast doubles as the check of the kind: it gives null if another widget was built.
    auto *pages = qobject_cast<QScrollArea *>(PreviewContent::make(pdf, &parent));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->widget()->findChildren<QLabel *>().size(), 2);

    auto *shown = qobject_cast<PreviewPicture *>(PreviewContent::make(png, &parent));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->picture().size(), QSize(30, 20));
    EXPECT_EQ(PreviewContent::preferredSize(png), QSize(30, 20));

    auto *lines = qobject_cast<QPlainTextEdit *>(PreviewContent::make(text, &parent));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->toPlainText().size(), PreviewContent::textPreviewBytes) << "capped";

    // Unknown bytes and a picture that cannot be decoded both end at the card with the file's name
    // and size, not at an empty view.
    for (const QString &path : {odd, fake}) {
        QWidget *card = PreviewContent::make(path, &parent);
        const auto *name = card->findChild<QLabel *>(QStringLiteral("PreviewFileName"));
        ASSERT_NE(name, nullptr) << path.toStdString();
        EXPECT_EQ(name->text(), QFileInfo(path).fileName());
        EXPECT_FALSE(card->findChild<QLabel *>(QStringLiteral("PreviewFileSize"))
                         ->text()
                         .isEmpty());
    }
}
