#pragma once

#include "model/objects/cards/FloatingShortcut.h"
#include "objects/references/frame/RecordReferenceCardView.h"
#include "platform/shortcuts/ShortcutsBridge.h"

#include <QtCore/QPointer>
#include <functional>
#include <variant>

class FloatingGearSpin;
class Scheduler;
class ShortcutsBindingCache;

// A card that runs one of the user's shortcuts: an icon tile, the shortcut's name over a
// status line, and a gear that opens its menu (run, choose or change the shortcut, open it in
// the service's program, colour, delete). A plain click on the body runs the bound shortcut or
// lists the shortcuts to choose one; the status says "Running…" for 1.4 s, or a failure in red
// for 4 s. All it asks of the desktop goes through the shortcuts bridge, and every completion
// made stale by a new binding, a new run or the card's removal does nothing. It never changes
// its record: new records go to its hosting.
class FloatingShortcutView final : public RecordReferenceCardView<FloatingShortcut>
{
    Q_OBJECT

public:
    enum class HitZone { gear, body };
    struct Idle
    {
        bool operator==(const Idle &) const = default;
    };
    struct Started
    {
        bool operator==(const Started &) const = default;
    };
    struct Loading
    {
        bool operator==(const Loading &) const = default;
    };
    struct Failed
    {
        QString text;
        bool operator==(const Failed &) const = default;
    };
    using RunState = std::variant<Idle, Started, Loading, Failed>;

    static constexpr double startedSeconds = 1.4;
    static constexpr double failedSeconds = 4;

    // What the card asks of its hosting; each does nothing while unset.
    struct Delegate
    {
        // The record replaced in the note's list under the action name, with or without undo.
        std::function<void(FloatingShortcutView &, const FloatingShortcut &, const QString &,
                           bool registerUndo)>
            store;
        std::function<void(FloatingShortcutView &)> remove;
        // Escape: no floating object stays selected, the text takes the keyboard.
        std::function<void(FloatingShortcutView &)> deselectAll;
        std::function<void(const QUrl &)> openUrl;
        std::function<void()> showPermissionAlert;
        std::function<void()> showNoShortcutsAlert;
    };

    FloatingShortcutView(const FloatingShortcut &shortcut, Scheduler &scheduler,
                         ShortcutsBridge &bridge, ShortcutsBindingCache &bindings,
                         Delegate delegate);

    QUuid shortcutObjectID() const { return objectID(); }
    const FloatingShortcut &shortcut() const { return record(); }
    // A changed record redraws; a new binding makes every request out stale.
    void setRecord(const FloatingShortcut &shortcut);
    bool isBound() const { return !record().shortcutID.isEmpty(); }

    // In frame coordinates, from the body.
    struct Layout
    {
        std::optional<Rect> iconTile;
        Rect gear;
        Rect text;
    };
    static Layout layout(const Rect &body);
    std::optional<HitZone> hitZone(Point framePoint) const;

    const RunState &runState() const { return m_runState; }
    // The line under the title, and the tool tip: none for an idle card in no folder.
    std::optional<QString> statusText() const;
    std::optional<HitZone> pressedZone() const { return m_pressedZone; }
    std::optional<HitZone> hoveredZone() const { return m_hoveredZone; }
    bool isMenuOpen() const { return m_menuOpen; }
    bool isLoadingList() const { return m_loadingList; }
    bool isRunInFlight() const { return m_runInFlight; }

    // Runs the bound shortcut, else lists the shortcuts to choose one.
    void performPrimaryAction();
    void runShortcut();
    void loadShortcutList();
    void bindPickedShortcut(const ShortcutDescriptor &picked);
    // The menu below the gear.
    void showSettingsMenu();
    // Once the card is on its note: the bound name and folder brought up to date, its icon
    // loaded, both only where the service is allowed.
    void enteredNote();

    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;
    void aboutToBeRemoved() override;

protected:
    bool offersFootnotesAndReminders() const override { return false; }
    bool hoverMoved(std::optional<Point> framePoint) override;
    Qt::CursorShape bodyCursorAt(Point) const override { return Qt::PointingHandCursor; }
    bool pressSelects(Point framePoint) const override;
    void bodyClicked(const BodyClick &click) override;
    void primaryAction() override { performPrimaryAction(); }
    void deleteCard() override;
    void addOwnMenuItems(QMenu &menu) override;
    void paintContent(QPainter &painter, const QRectF &body) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setRunState(const RunState &state, double delaySeconds = 0);
    void applyRunState(const RunState &state);
    // Every request out becomes stale and the card idle.
    void dropRequests();
    void handleRunResult(quint64 generation, const QString &shortcutID,
                         const ShortcutsBridge::RunResult &result);
    void handleShortcutList(quint64 generation, const ShortcutsBridge::ListResult &result);
    void showShortcutPicker(const QList<ShortcutDescriptor> &shortcuts);
    void applyBindCheck(const QString &pickedID, const QString &pickedName,
                        const std::optional<QString> &readName);
    void refreshBinding();
    void loadIconIfNeeded();
    void applyRefreshedBinding(const QString &shortcutID, const std::optional<ShortcutBinding> &read);
    void openInShortcuts();
    void store(const FloatingShortcut &changed, const QString &actionName, bool registerUndo);
    bool isShowing() const;
    void showMenuAt(const QPoint &globalPosition);
    FloatingGearSpin &gearSpin();

    Scheduler &m_scheduler;
    ShortcutsBridge &m_bridge;
    ShortcutsBindingCache &m_bindings;
    Delegate m_delegate;
    RunState m_runState = Idle{};
    quint64 m_runStateToken = 0;
    quint64 m_requestGeneration = 0;
    bool m_loadingList = false;
    bool m_runInFlight = false;
    bool m_menuOpen = false;
    std::optional<HitZone> m_hoveredZone;
    std::optional<HitZone> m_pressedZone;
    std::optional<HitZone> m_pendingZone;
    FloatingGearSpin *m_gearSpin = nullptr;
};
