/*
 * Follows a colour from the panel's hex field into the selected text, then into the store's
 * preferences and the file on disk, and back out again through the list of saved colours. The
 * panel and its picker are shared by the whole process, while the store belongs to one test. The
 * fixture therefore hands its store to the panel in SetUp and takes it away in TearDown.
 */
#include "EditorTestSupport.h"
#include "TestSupport.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/TextColorPanel.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/NoteCrypto.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "widgets/SectionSegment.h"
#include "widgets/color/HexField.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/color/NoteColorPickerSectionControl.h"
#include "widgets/color/SavedNoteColorSwatch.h"
#include "widgets/color/SavedNoteColorsView.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The panel over a real store on a temporary folder.
class TextColorPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StoreEnvironment environment;
        // savedOnDisk() reads the preferences below this same folder name, so the two have to be
        // changed together.
        environment.dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        // The environment takes plain pointers to members of the fixture, so these have to outlive
        // the store.
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        TextColorPanel::setStore(store.get());
    }

    // Runs before the members are destroyed, so the shared panel never keeps a pointer to a store
    // that is gone.
    void TearDown() override { TextColorPanel::setStore(nullptr); }

    // Reads the file itself instead of asking the store, which proves that the colour was written.
    // Without the key in the file the list is empty.
    QStringList savedOnDisk() const
    {
        const QJsonObject preferences =
            QJsonDocument::fromJson(bytesOf(dir.filePath(QStringLiteral("Mirvo/preferences.json"))))
                .object();
        return preferences.value(QStringLiteral("savedNoteColorHexes")).toVariant().toStringList();
    }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // store goes before everything it points to, and the crypto before its keychain.
    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store;
};

} // namespace

TEST_F(TextColorPanelTest, SavedColoursLiveInThePreferences)
{
    TextViewFixture text;
    text.type(QStringLiteral("abc"));
    // The selection has to exist before a colour is chosen, since the colour is applied to it.
    text.select(0, 3);
    text.view->textColours().showColorPanel();
    MirvoColorPicker &picker = TextColorPanel::picker();
    ASSERT_EQ(picker.layout(), MirvoColorPicker::Layout::Full);

    QLineEdit *field = picker.hexField()->lineEdit();
    // Three digits are the short form, each one doubled: "abc" becomes AABBCC. Return is what
    // applies the typed value.
    field->setText(QStringLiteral("abc"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(text.formatAt(1).foreground().color(), QColor(0xAA, 0xBB, 0xCC));

    QTest::mouseClick(picker.saveButton(), Qt::LeftButton);
    EXPECT_EQ(store->preferences().savedNoteColorHexes, QStringList{QStringLiteral("AABBCC")});
    // A colour that is already in the list can't be saved a second time.
    EXPECT_FALSE(picker.saveButton()->isEnabled());
    // The scheduler is driven by hand, so pending saves are flushed here rather than waited for.
    EXPECT_TRUE(store->flushPendingSaves());
    EXPECT_EQ(savedOnDisk(), QStringList{QStringLiteral("AABBCC")});

    // My Colors shows it; choosing it colours the text, removing it empties the list.
    QWidget &panel = TextColorPanel::shared();
    auto *sections = panel.findChild<NoteColorPickerSectionControl *>();
    QTest::mouseClick(sections->segments().first(), Qt::LeftButton);
    // Lets the switch of sections take effect before the test asks what is visible.
    QCoreApplication::processEvents();
    auto *saved = panel.findChild<SavedNoteColorsView *>();
    ASSERT_TRUE(saved->isVisible());
    ASSERT_EQ(saved->swatches().size(), 1);
    SavedNoteColorSwatch *swatch = saved->swatches().first();
    // The picker still holds AABBCC, so its swatch is marked as the current one.
    EXPECT_TRUE(swatch->isSelected());

    // Moves the picker and the text to black first, so that the click on the swatch has something
    // to change.
    field->setText(QStringLiteral("000000"));
    QTest::keyClick(field, Qt::Key_Return);
    text.select(0, 1);
    QTest::mouseClick(swatch->selectButton(), Qt::LeftButton);
    EXPECT_EQ(text.formatAt(0).foreground().color(), QColor(0xAA, 0xBB, 0xCC));
    EXPECT_EQ(picker.hex(), QStringLiteral("AABBCC"));

    QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, QPoint(5, 10),
                                  swatch->mapToGlobal(QPoint(5, 10)));
    // The event is sent directly to the swatch, and the menu is then found among its children. Its
    // first action is the one that removes the colour.
    QApplication::sendEvent(swatch, &menuRequest);
    auto *menu = swatch->findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    menu->actions().first()->trigger();
    EXPECT_TRUE(store->preferences().savedNoteColorHexes.isEmpty());
    EXPECT_TRUE(saved->showsPlaceholder());
    // The panel is shared, so it is closed here and not left open for the next test.
    panel.close();
}
