#pragma once

#include "model/note/record/NoteRecord.h"
#include "windows/chrome/TitleStatusBadges.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class NoteChromeEvents;
class NoteSettingsButton;
class OpacityFader;
class PulsingHighlightLayer;
class ReturnGlyphButton;
class Scheduler;
class StatusBadgeButton;

// Where a note's return-to-stack arrow goes: it points toward the pile, and it belongs in the
// badge cluster only when it points to the badges' side.
struct ReturnArrowPlacement
{
    bool pointsLeft = false;
    bool inCluster = false;

    bool operator==(const ReturnArrowPlacement &) const = default;
};

// What the stacks tell the badge cluster about one note.
struct TitleBadgeStackFacts
{
    bool stackedMember = false; // laid out in a pile, not pulled out of it
    bool buried = false;        // in a pile but not heading a column of it
    std::optional<ReturnArrowPlacement> returnArrow;

    bool operator==(const TitleBadgeStackFacts &) const = default;

    struct Membership
    {
        bool inLiveStack = false;
        bool peekedOut = false;
        bool hasLayoutFrame = false;
        bool headsColumn = true;
        // Members of the saved stack that holds the note, consulted without a live stack.
        std::optional<int> savedStackSize;
        bool sitsRightOfPile = false;
    };
    static TitleBadgeStackFacts derive(const Membership &membership, bool badgesOnLeft);
};

// The note a badge cluster stands for and what its title strip lets the cluster show.
struct TitleBadgeNote
{
    NoteRecord note;
    bool includesLockBadge = true;
    bool includesSettingsButton = true;
    bool titleShown = false;

    bool operator==(const TitleBadgeNote &) const = default;
};

// The cluster at one end of a note's title strip: the status badges, the settings gear and the
// return-to-stack arrow. When the gear comes or goes, the row fades out, swaps and fades back in,
// a newer change always overtaking an older one. The cluster sizes itself; its host places it.
class NoteTitleBadgeStack : public QWidget
{
    Q_OBJECT

public:
    struct Inputs : TitleBadgeNote
    {
        bool noTitleAreaHovered = false;
        bool unlocked = false; // the note's id is among the unlocked notes
        bool collapsed = false;
        bool badgesOnLeft = false;
        bool paperIsDark = false;
        bool tourPointsAtGear = false; // the tour asks the user to open this note's settings
        TitleBadgeStackFacts stack;

        bool operator==(const Inputs &) const = default;
    };

    enum class ItemKind { Badge, Gear, ReturnArrow };
    struct Item
    {
        ItemKind kind = ItemKind::Badge;
        int badgeIndex = -1; // for a badge
        QRectF frame;        // in the cluster's own space

        bool operator==(const Item &) const = default;
    };

    static constexpr double rowHeight = 28;
    static constexpr double spacing = 2;
    // The gear's frame in the row; its glyph is 21.5 square with the title shown, else 19.5.
    static constexpr double gearFrameWidth = 29.5;
    static constexpr double gearFrameHeight = 21.5;
    static constexpr double gearVisibilitySeconds = 0.18;
    static constexpr double overallOpacity = 0.9;
    static constexpr double gearHighlightSide = 26;

    NoteTitleBadgeStack(Scheduler &scheduler, QWidget *parent = nullptr);

    void setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return m_inputs; }
    // The popover notifications the gear follows.
    void observe(const NoteChromeEvents &events);

    // The gear and the badges call back through these.
    std::function<void(TitleBadgeAction)> onBadgeAction;
    std::function<void(QWidget *gear)> onGearClick;
    std::function<void()> onReturn;
    // Runs when the cluster's width may have changed and the host should place it again.
    std::function<void()> onRelayout;

    // The vertical offset of the whole cluster from where its host centres it.
    double verticalOffset() const { return m_inputs.titleShown ? -2 : -2.5; }
    const QList<Item> &items() const { return m_items; }
    double rowWidth() const { return m_rowWidth; }
    std::optional<bool> presentedShowsGear() const { return m_presentedShowsGear; }
    bool shownGear() const;
    double badgeReflowOpacity() const;
    double gearReflowOpacity() const;
    int reflowGeneration() const { return m_generation; }
    QList<StatusBadgeButton *> badgeButtons() const { return m_badges; }
    // Null until the gear is first wanted: asked to show, or opened by the note's popover.
    NoteSettingsButton *gearButton() const { return m_gear; }
    // Null until the return arrow is first placed in the row.
    ReturnGlyphButton *returnButton() const { return m_return; }
    // The tour's pulse behind the gear; none unless the tour points at a gear that shows.
    PulsingHighlightLayer *gearHighlight() const { return m_gearHighlight; }

    // The rules, open to the hosts and to tests.
    static bool accessible(const NoteRecord &note, bool unlocked);
    static bool defaultShowsGear(const Inputs &inputs);
    static double clusterWidth(int badgeCount, int gearCount);
    // The title width the cluster takes, counting the lock whenever the note is locked.
    static double reservedWidth(const NoteRecord &note, bool includesSettingsButton, bool unlocked,
                                const TitleBadgeStackFacts &stack);
    static QList<Item> arrangement(const Inputs &inputs, int badgeCount, bool shownGear);

private:
    void rebuild(bool first);
    void reflowGear(bool showsGear);
    void finishGearSwap(int generation, bool showsGear);
    void scheduleRelayout(int generation, std::function<void()> completion);
    void fadeIn(bool showsGear, int durationMs);
    void applyOpacities();
    void placeItems();
    void updateGearHighlight(const Rgb &tint);
    NoteSettingsButton &makeGear(bool askedToHide);
    ReturnGlyphButton &makeReturnButton();

    Scheduler &m_scheduler;
    Inputs m_inputs;
    bool m_hasInputs = false;
    QList<TitleStatusBadge> m_statusBadges;
    QList<Item> m_items;
    double m_rowWidth = 0;
    std::optional<bool> m_presentedShowsGear;
    bool m_lastDefaultShowsGear = false;
    int m_generation = 0;
    OpacityFader *m_badgeOpacity;
    OpacityFader *m_gearOpacity;
    QList<StatusBadgeButton *> m_badges;
    QPointer<const NoteChromeEvents> m_chromeEvents;
    NoteSettingsButton *m_gear = nullptr;
    PulsingHighlightLayer *m_gearHighlight = nullptr;
    ReturnGlyphButton *m_return = nullptr;
};
