#pragma once

#include "model/objects/cards/FloatingShortcut.h"
#include "objects/cards/PlainCardKind.h"

#include <QtCore/QObject>
#include <memory>

class FloatingShortcutView;
class ShortcutsBindingCache;
class ShortcutsBridge;
struct ReferenceCardFrameHost;

// The shortcut card kind on a note's text view: its slot with the card views, and the
// operations the cards, the Delete key and the insert command use. The cards reach the
// desktop's shortcuts through one bridge; this desktop has none, so its bridge says so, and a
// stored shortcut identifier is never run as a command.
class ShortcutHosting final : public QObject
{
    Q_OBJECT

public:
    using Kind = PlainCardKind<FloatingShortcut, FloatingShortcutView>;
    using Slot = Kind::Slot;

    static ShortcutHosting &install(FloatingObjectHost &host);
    static ShortcutHosting *of(const FloatingObjectHost &host);
    ~ShortcutHosting() override;

    Slot &slot() const { return m_kind.slot(); }
    FloatingShortcutView *view(const QUuid &id) const { return m_kind.view(id); }

    // The card's frame: its body (the chosen size held within 120 ... 520 × 44 ... 160, else
    // 208 × 52, narrowed to the layout width + 18 with no floor) with a 6 pt margin, inside
    // the band objects may lie in.
    Rect frameFor(const FloatingShortcut &shortcut) const;
    // A step of a corner resize: the frame `proposed` may take, given the view's `current`
    // one. The dragged edge moves, the other stays; the body stays in the band and at least
    // 120 × 44.
    Rect constrainedResizeFrame(const Rect &proposed, const Rect &current) const;

    void select(const std::optional<QUuid> &id) { m_kind.select(id); }
    // Without undo, the action name is ignored: a name brought up to date by the card.
    void apply(const QList<FloatingShortcut> &records,
               const std::optional<QString> &actionName = std::nullopt, bool registersUndo = true);
    // An unbound card of the default size at a free spot, selected, as "Insert Shortcut".
    QUuid insert();
    // The end of a drag ("Move Shortcut", or "Move Items" when the card led a group) or of a
    // resize ("Resize Shortcut", storing the body size).
    void commitFrame(FloatingShortcutView &view, bool resized);
    // The card's own delete, and the Delete key's: both "Remove Shortcut".
    void removeCard(FloatingShortcutView &view);
    bool removeSelected();
    void redrawViews() const { m_kind.redrawViews(); }

    // What cards made from now on use; tests lend their own. By default the program's bridge
    // (this desktop's own where the program has none) and the program's binding cache.
    void setBridge(ShortcutsBridge &bridge) { m_bridge = &bridge; }
    // The bridge every note's cards share, set by whoever owns it for as long as it lives.
    static void setProgramBridge(ShortcutsBridge *bridge);
    static ShortcutsBridge *programBridge();
    void setBindingCache(ShortcutsBindingCache &cache) { m_bindings = &cache; }
    // The two alerts a card may ask for; by default message boxes over the note.
    std::function<void()> showPermissionAlert;
    std::function<void()> showNoShortcutsAlert;

private:
    explicit ShortcutHosting(FloatingObjectHost &host);
    FloatingShortcutView *makeView(const FloatingShortcut &record);
    ReferenceCardFrameHost frameHost();

    Kind m_kind;
    std::unique_ptr<ShortcutsBridge> m_desktopBridge;
    ShortcutsBridge *m_bridge = nullptr;
    ShortcutsBindingCache *m_bindings;
};
