#include "NoteTextViewDriver.h"
#include "TestSupport.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/appearance/EditorFormattingStore.h"
#include "model/note/NoteCrypto.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/text/TextRange.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/code/CodeBlockHostingReach.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/text/ShapeReach.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "windows/window/NoteEditorSurface.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window as a note's: paper under an editor surface, marking what a show reveals at once so
// that its first exposure paints it whole. It keeps what the handling of that exposure put on
// the screen: the first paint, with whatever the window's own watchers did first.
class PaperWindow final : public QWidget
{
public:
    // The only kind of window this platform shows without the keyboard: its first sight of it
    // is its exposure.
    PaperWindow() { setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint); }
    static constexpr QColor paper{255, 240, 150};

    void setVisible(bool visible) override
    {
        QWidget::setVisible(visible);
        if (visible)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    }

    // Once shown: the native window exists, and its exposure is still queued.
    void keepFirstExposure() { windowHandle()->installEventFilter(this); }
    const QImage &firstExposure() const { return m_firstExposure; }
    int paintsByFirstExposure() const { return m_paintsByFirstExposure; }
    int paints() const { return m_paints; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++m_paints;
        QPainter(this).fillRect(rect(), paper);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || m_handling || !m_firstExposure.isNull())
            return false;
        m_handling = true;
        QCoreApplication::sendEvent(watched, event);
        m_handling = false;
        m_firstExposure = screen()->grabWindow(winId()).toImage();
        m_paintsByFirstExposure = m_paints;
        return true;
    }

private:
    int m_paints = 0;
    int m_paintsByFirstExposure = 0;
    bool m_handling = false;
    QImage m_firstExposure;
};

// Note windows over a real store on a temporary folder, some of whose editors wait to be seen.
class NoteEditorWaitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StoreEnvironment environment;
        environment.dataFolder = dir.filePath(u"Mirvo"_s);
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        // Bold text in a rich-text body, which a plain text fallback would show otherwise.
        AttributedText body;
        body.append(u"Shopping\nMilk, eggs and bread\n"_s, {});
        body.setAttribute(TextAttribute::FontWeight, qint64(QFont::Bold), 0, 8);
        noteID = store->createNote(Rect{100, 100, 320, 400}).id;
        store->updateNote(noteID, [&body](NoteRecord &record) {
            record.text = body.text();
            record.richTextDataV2 = StoredRichText::richTextDataV2(body);
        });
    }

    struct Window
    {
        std::unique_ptr<PaperWindow> window = std::make_unique<PaperWindow>();
        NoteEditorSurface *surface = new NoteEditorSurface(window.get());
    };

    Window makeWindow(bool waits)
    {
        Window made;
        made.window->setGeometry(120, 120, 320, 400);
        NoteEditorSurface &surface = *made.surface;
        surface.setScheduler(scheduler);
        surface.setFormattingStore(formatting);
        if (waits)
            surface.waitForExposure();
        surface.setStore(store.get());
        NoteEditorSurface::Inputs inputs;
        inputs.noteID = noteID;
        inputs.text = store->noteByID(noteID)->text;
        surface.setInputs(inputs);
        surface.setGeometry(made.window->rect());
        return made;
    }

    // PaintsOnce::waitedOnly: the window built at once paints again on a later turn, as it
    // does for a note longer than the window; the one that waited must still paint once.
    enum class PaintsOnce { both, waitedOnly };

    void expectWaitingEditorFirstPaintsAsOneBuiltAtOnce(PaintsOnce paintsOnce)
    {
        Window built = makeWindow(false);
        const QImage expected = firstPaint(*built.window, paintsOnce == PaintsOnce::both);
        built.window.reset();

        Window waiting = makeWindow(true);
        EXPECT_TRUE(waiting.surface->isEditorWaiting());
        EXPECT_EQ(textViewIn(*waiting.surface), nullptr);
        const QImage shown = firstPaint(*waiting.window, true);
        EXPECT_FALSE(waiting.surface->isEditorWaiting());

        ASSERT_EQ(shown.size(), expected.size());
        EXPECT_TRUE(shown == expected) << "the first paint differs from an editor built at once";
        // The text is on it, not the paper alone.
        QImage paper(expected.size(), expected.format());
        paper.fill(PaperWindow::paper);
        EXPECT_FALSE(shown == paper);
    }

    static QImage firstPaint(PaperWindow &window, bool paintsOnce)
    {
        window.show();
        window.keepFirstExposure();
        EXPECT_TRUE(processEventsUntil([&] { return !window.firstExposure().isNull(); }));
        EXPECT_EQ(window.paintsByFirstExposure(), 1);
        // Nothing the first paint left marked paints the window again on the turns after it.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        if (paintsOnce) {
            EXPECT_EQ(window.paints(), 1) << "painted again after its first exposure";
        }
        return window.firstExposure();
    }

    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    EditorFormattingStore formatting;
    std::unique_ptr<NoteStore> store;
    QUuid noteID;
};

} // namespace

TEST_F(NoteEditorWaitTest, AWindowWhoseEditorWaitedFirstPaintsAsOneBuiltAtOnce)
{
    expectWaitingEditorFirstPaintsAsOneBuiltAtOnce(PaintsOnce::both);
}

// Text past the window's foot: the editor's scrolling parts take part in the first paint.
TEST_F(NoteEditorWaitTest, AWindowWhoseLongNoteWaitedFirstPaintsAsOneBuiltAtOnce)
{
    const QString text = u"A line of the list\n"_s.repeated(60);
    store->updateNote(noteID, [&text](NoteRecord &record) {
        record.text = text;
        record.richTextDataV2 = StoredRichText::richTextDataV2(AttributedText(text));
    });
    expectWaitingEditorFirstPaintsAsOneBuiltAtOnce(PaintsOnce::waitedOnly);
}

TEST_F(NoteEditorWaitTest, AskingForTheTextBuildsTheEditorWithTheNoteInIt)
{
    Window waiting = makeWindow(true);
    MirvoTextView *text = waiting.surface->textView();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(waiting.surface->isEditorWaiting());
    EXPECT_EQ(noteText(*text), store->noteByID(noteID)->text);
    EXPECT_EQ(waiting.surface->textView(), text) << "built once";
}

TEST_F(NoteEditorWaitTest, TypingIntoAWindowWhoseEditorWaitedReachesTheStore)
{
    Window waiting = makeWindow(true);
    waiting.window->show();
    waiting.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(waiting.window.get()));
    EXPECT_FALSE(waiting.surface->isEditorWaiting());
    // The editor takes the keyboard on its next turn, as one built at once does.
    scheduler.runDue();
    MirvoTextView *text = waiting.surface->textView();
    ASSERT_EQ(QApplication::focusWidget(), &textEditOf(*text));
    setSelectedRange(*text, TextRange{textLength(*text), 0});
    for (const QChar key : u"Tea"_s)
        QTest::keyClick(waiting.window->windowHandle(), key.toLatin1());
    EXPECT_EQ(noteText(*text), u"Shopping\nMilk, eggs and bread\nTea"_s);

    ASSERT_TRUE(waiting.surface->flushPendingEdits());
    const NoteRecord stored = *store->noteByID(noteID);
    EXPECT_EQ(stored.text, u"Shopping\nMilk, eggs and bread\nTea"_s);
    const std::optional<AttributedText> body = StoredRichText::attributedTextFromStoredRichText(
        stored.richTextDataV2, stored.richTextData);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->attributesAt(0).get<qint64>(TextAttribute::FontWeight), qint64(QFont::Bold));
}

TEST_F(NoteEditorWaitTest, ASealedNoteBuildsNoEditorWhenItsWindowIsSeen)
{
    Window waiting = makeWindow(true);
    NoteEditorSurface::Inputs sealed = waiting.surface->inputs();
    sealed.isSealed = true;
    waiting.surface->setInputs(sealed);
    firstPaint(*waiting.window, true);
    EXPECT_EQ(waiting.surface->textView(), nullptr);
    EXPECT_EQ(textViewIn(*waiting.surface), nullptr);
}

// The user's defaults reach the object kinds a plain note's editor leaves uninstalled once they
// are first asked for, and reach the installed ones when the defaults are handed over again.
TEST_F(NoteEditorWaitTest, ObjectKindsFirstNeededAfterTheEditorStillFindTheUserDefaults)
{
    Window waiting = makeWindow(true);
    waiting.surface->setUserDefaults(&defaults);
    MirvoTextView *text = waiting.surface->textView();
    ASSERT_NE(text, nullptr);
    FloatingObjectHost &objects = floatingObjectHost(*text);
    for (const FloatingKind kind :
         {FloatingKind::codeBlock, FloatingKind::shape, FloatingKind::checklist})
        EXPECT_EQ(installedFloatingSlot(objects, kind), nullptr)
            << "installed for a note without any";

    // The code blocks' and shapes' reach answers none without their hosting.
    ChecklistHosting *checklists = ChecklistHosting::of(objects);
    ASSERT_TRUE(checklists);
    EXPECT_EQ(codeBlockUserDefaults(objects), &defaults);
    EXPECT_EQ(floatingShapeUserDefaults(*text), &defaults);
    EXPECT_EQ(checklists->userDefaults, &defaults);

    MemoryUserDefaults others;
    waiting.surface->setUserDefaults(&others);
    EXPECT_EQ(codeBlockUserDefaults(objects), &others);
    EXPECT_EQ(floatingShapeUserDefaults(*text), &others);
    EXPECT_EQ(checklists->userDefaults, &others);
}
