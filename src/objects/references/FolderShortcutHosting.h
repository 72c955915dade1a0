#pragma once

#include "model/objects/cards/FloatingFolderShortcut.h"
#include "objects/references/CaptionedCardHosting.h"

#include <functional>
#include <optional>

class FloatingFolderShortcutView;
class FloatingObjectHost;
struct AlertRequest;
class QWidget;

// The folder shortcut kind on a note's text view: cards that open a folder of the file
// system, with their moves, resizes, captions, footnotes and the folder operations. Every
// change goes through the slot's apply, so it is one named undo step ("Move Folder Embed",
// "Resize Folder Embed" for the gestures). A shortcut's bookmark
// is rewritten only when the user points it at another folder, or when opening finds the
// folder under another name.
class FolderShortcutHosting final
    : public CaptionedCardHosting<FloatingFolderShortcut, FloatingFolderShortcutView>
{
    Q_OBJECT

public:
    static constexpr double naturalBodyHeight = 44;
    static constexpr double narrowestBody = 88;
    static constexpr double newCardHeight = 60;

    static FolderShortcutHosting &install(FloatingObjectHost &host);
    static FolderShortcutHosting *of(const FloatingObjectHost &host);

    // The name measured in the card's 16-point medium font, plus 50, within 132 ... 320.
    static double nameWidth(const QString &displayName);
    // The card's frame: its body (its stored size, else the name's width by 44, never
    // narrower than 88 nor wider than the layout width + 18) with the caption strip below, an
    // 8-point margin and the badge strip (23 points for one badge, 49 for two), held inside
    // the band objects may lie in.
    Rect frameFor(const FloatingFolderShortcut &shortcut) const override;
    // A corner resize's frame: the body's left and right edges kept inside the band, its top
    // below the band's top, never smaller than 88 × 44; `stripWidth` is the view's strip.
    Rect clampedResizeFrame(const Rect &proposed, double stripWidth) const;

    // A new shortcut at a free spot of the visible text, as "Insert Folder", selected.
    QUuid insert(const QByteArray &bookmark, const QString &displayName);
    // Points the shortcut at another folder, as "Change Folder"; its place, size, caption
    // and footnote stay.
    void changeTarget(const QUuid &id, const QByteArray &bookmark, const QString &displayName);
    // "Change Folder…": the window manager asks for a folder, then points the shortcut at it;
    // outside a note window the handler below does, and without one nothing happens.
    void chooseNewTarget(const QUuid &id);
    std::function<void(const QUuid &id)> chooseTargetOutsideNote;
    void deleteShortcut(const QUuid &id);

    // The folder operations. A bookmark that no longer names a folder shows "Folder
    // unavailable" and changes nothing. Opening a folder found under another name brings the
    // shown name up to date as "Change Folder".
    void open(const QUuid &id);
    void revealInParent(const QUuid &id);
    // The folder's path as plain text, nothing else.
    void copyPath(const QUuid &id);
    void showFolderUnavailableAlert(const QUuid &id);

private:
    FolderShortcutHosting(FloatingObjectHost &host, Slot &slot);
    FloatingFolderShortcutView *makeView(const FloatingFolderShortcut &shortcut) override;
    void layOut(FloatingFolderShortcutView &view, const FloatingFolderShortcut &shortcut) override;
    Rect resizedFrame(const FloatingFolderShortcutView &view, const Rect &proposed) const override;
    // The folder a shortcut names, or the alert when it names none.
    std::optional<QString> resolvedFolder(const QUuid &id);
};
