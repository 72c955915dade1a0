#pragma once

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <optional>

class FanBubbleView;
class QAction;
class QMenu;
class QString;
class QVariant;
class QWidget;
class SpringMemberRef;
class StackBubbleView;
class StackRoom;

// The bubble menus: the fan bubble's, the Spring anchor's, a note bubble's, and the Spring's
// block every bubble and stack menu appends. Each is built fresh for its right-click and the
// chosen item is acted on once the menu has closed. Reaches the stacks through StackRegistry.
// Main thread only.
class SpringMenus final : public QObject
{
    Q_OBJECT

public:
    // An item carries its kind and, as its data, what it is for: seconds as a double, a stack
    // id, a member as [isStack, id], a note id as text. The item is acted on only once its menu
    // has closed, and what it names is looked up again then; data of another type does nothing.
    enum class BubbleMenuItem {
        expandNote,
        toggleAlwaysShowBubble,
        cleanUpBubbles,
        showStackInLibrary,
        openFanPreferences,
        hideSpring,
        moveSpringRevealSide,
        removeBubble,
    };

    explicit SpringMenus(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    static QAction *addBubbleMenuItem(QMenu &menu, const QString &title, BubbleMenuItem kind,
                                      const QVariant &data);
    static std::optional<BubbleMenuItem> bubbleMenuItemKind(const QAction &item);

    // The Spring's block: Clean Up while it has arranged or pinned members, and for a member
    // its Show in Library and Remove Bubble; without a Spring this forms one from the free
    // bubbles first.
    void appendSpringMenuItems(QMenu &menu, const std::optional<SpringMemberRef> &member);
    void buildFanBubbleMenu(QMenu &menu);
    void buildSpringMenu(QMenu &menu);
    void buildNoteBubbleMenu(QMenu &menu, const QUuid &noteID);
    void showFanBubbleMenu(FanBubbleView &view);
    void showSpringMenu(FanBubbleView &view);
    void showNoteBubbleMenu(const QUuid &noteID, StackBubbleView &view);
    // Tracks the menu from the view with `bubbleMenuTracking` set; an empty menu is not shown.
    void popUpBubbleMenu(QMenu &menu, QWidget &view);
    void actOnBubbleMenuItem(const QAction &item);
};
