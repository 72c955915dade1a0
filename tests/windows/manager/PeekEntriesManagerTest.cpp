#include "PeekCommandRecorder.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/SpringServices.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/visibility/HiddenNotes.h"
#include "windows/window/NoteWindow.h"

using namespace Qt::StringLiterals;

// Peek Last Note and Show Hidden Notes as the window manager hands them to the peek: a peek that
// writes down what it was asked, and stacks that also write down each note the manager brings
// out of hiding.
namespace {

class RecordingStacks final : public StackServices, public SpringServices
{
public:
    SpringServices &spring() override { return *this; }
    RecordingStacks(std::function<PeekShortcut &()> peekShortcut, QStringList &calls,
                    QSet<QUuid> &hiddenBubbles)
        : m_peekShortcut(std::move(peekShortcut)), m_calls(calls), m_hiddenBubbles(hiddenBubbles)
    {}
    void ensurePeek() override
    {
        m_peekShortcut().adoptPeek(std::make_unique<RecordingPeek>(m_calls));
    }
    bool isNoteBubbleHidden(const QUuid &noteID) const override
    {
        return m_hiddenBubbles.contains(noteID);
    }
    // A note window shown again is first taken out of any close fade.
    void cancelCloseFade(const QUuid &noteID) override
    {
        m_calls << u"note shown "_s + noteID.toString(QUuid::WithoutBraces);
    }

private:
    std::function<PeekShortcut &()> m_peekShortcut;
    QStringList &m_calls;
    QSet<QUuid> &m_hiddenBubbles;
};

} // namespace

class PeekEntriesManagerTest : public WindowsFixture
{
protected:
    void start(const QList<NoteRecord> &records)
    {
        seedNotes(records);
        adjustShell = [this](TestShell &shell) {
            shell.application.openLibrary = [this] {
                calls << u"library"_s;
            };
            shell.stacks.makeStackController = [this](StackWindowServices &) {
                return std::make_unique<RecordingStacks>(
                    [this]() -> PeekShortcut & { return desktop->room<PeekShortcut>(); }, calls,
                    hiddenBubbles);
            };
        };
        startDesktop();
        for (int turn = 0; turn < 50 && desktop->noteWindowIDs().size() < records.size(); ++turn)
            scheduler.advanceSeconds(0.1);
        calls.clear();
    }

    static QString id(const NoteRecord &record) { return record.id.toString(QUuid::WithoutBraces); }

    QStringList calls;
    QSet<QUuid> hiddenBubbles;
};

TEST_F(PeekEntriesManagerTest, PeekLastNoteRevealsTheLastUsedNote)
{
    const NoteRecord first = note(u"first"_s, {100, 100, 330, 480});
    const NoteRecord last = note(u"last"_s, {500, 100, 330, 480});
    start({first, last});
    desktop->recordLastViewed(last.id);

    desktop->room<PeekShortcut>().peekLastNote();
    EXPECT_EQ(calls, QStringList{u"reveal "_s + id(last)});
}

TEST_F(PeekEntriesManagerTest, PeekLastNoteWithoutAnyNoteOpensTheLibrary)
{
    start({});
    desktop->room<PeekShortcut>().peekLastNote();
    EXPECT_EQ(calls, QStringList{u"library"_s});
}

TEST_F(PeekEntriesManagerTest, ShowHiddenNotesBringsBackBubblesThenStacksThenTheLooseNotes)
{
    const NoteRecord hidden = note(u"hidden"_s, {100, 100, 330, 480});
    const NoteRecord bubbled = note(u"bubbled"_s, {500, 100, 330, 480});
    start({hidden, bubbled});
    desktop->room<HiddenNotes>().hideAllNotes();
    const QUuid stackID = QUuid::createUuid();
    desktop->userHiddenStacks().insert(stackID);
    desktop->room<LaunchVisibility>().userHiddenBubbleNoteIDs.insert(bubbled.id);
    hiddenBubbles.insert(bubbled.id);
    calls.clear();

    desktop->room<HiddenNotes>().showHiddenNotes();
    const QString revealed = u"reveal stack "_s + stackID.toString(QUuid::WithoutBraces);
    EXPECT_EQ(calls.mid(0, 2), (QStringList{u"reshow bubbles"_s, revealed}));
    EXPECT_GT(calls.indexOf(u"note shown "_s + id(hidden)), 1) << "the loose notes come last";
    EXPECT_TRUE(desktop->window(hidden.id)->isVisible());
    EXPECT_TRUE(desktop->room<LaunchVisibility>().userHiddenBubbleNoteIDs.isEmpty());

    // Without a hidden bubble the bubbles are left alone.
    desktop->room<HiddenNotes>().hideAllNotes();
    hiddenBubbles.clear();
    calls.clear();
    desktop->room<HiddenNotes>().showHiddenNotes();
    EXPECT_FALSE(calls.contains(u"reshow bubbles"_s));
}
