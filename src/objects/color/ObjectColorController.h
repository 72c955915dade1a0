#pragma once

#include "objects/color/ObjectColorSelection.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <optional>

class MirvoColorPicker;
class QColor;
class NoteUndo;
class QMenu;
class QWidget;

// What the view that hosts a colour choice supplies.
struct FloatingObjectColorBinding
{
    std::function<FloatingObjectColorSelection()> read;
    // Stores the choice in the record, hands it to the note (one undo step under the name
    // while registration is on) and redraws.
    std::function<void(const FloatingObjectColorSelection &, const QString &actionName)> commit;
    // The undo history the host's changes go to; may be none. Left empty, it is that of the
    // note text the host sits in.
    std::function<NoteUndo *()> undoManager;
    // The colour the object draws in while it follows the note.
    std::function<Rgb()> accent;
};

// The colour choice of one floating object, offered as a "Color" menu of themes and as a
// custom-colour popover. It knows nothing of the object's kind: the view reads and commits
// the choice through two functions. A theme chosen from the menu is one undo step; everything
// chosen while the popover is open, however many colours the picker passes through, is one
// step too, recorded when the popover closes.
class FloatingObjectColorController : public QObject
{
    Q_OBJECT

public:
    using Selection = FloatingObjectColorSelection;
    using Binding = FloatingObjectColorBinding;

    FloatingObjectColorController(QWidget *host, QString actionName, Binding binding);
    ~FloatingObjectColorController() override;

    QString actionName() const { return m_actionName; }

    // A fresh "Color" submenu owned by `parent`: the themes, a separator and "Custom Color…";
    // the check mark sits on the custom item when a custom colour is set, else on the theme.
    QMenu *colorMenu(QWidget *parent);
    // A theme's stored value, as the menu items carry it; anything else is ignored.
    void themeSelected(const QString &storedValue);
    // Opens the popover on a later turn of the event loop.
    void customSelected();
    // Closes the popover without recording its change; the colours applied so far stay.
    void closeSession();

    // The popover while it is open.
    QWidget *popover() const;
    MirvoColorPicker *picker() const;

private:
    void presentPopover();
    QString pickerHex() const;
    void pickerWrote(const QString &hex);
    void popoverDidClose();
    bool eventFilter(QObject *watched, QEvent *event) override;
    NoteUndo *undoManager() const;
    void suspendUndo();
    void resumeUndo();

    QPointer<QWidget> m_host;
    QString m_actionName;
    Binding m_binding;
    QPointer<QWidget> m_popover;
    std::optional<Selection> m_sessionStart;
    // The history whose registration this controller switched off.
    QPointer<NoteUndo> m_suspendedUndo;
};
