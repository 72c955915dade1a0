#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class MirvoTextView;
class NoteStore;
class NoteUndo;
class NoteWindowRegistry;
class QColor;
class Scheduler;
enum class ListPrefixType;
enum class StickyColor : quint8;
struct FontRun;
struct NoteFontChoice;
struct NotePaletteSnapshot;
struct NoteWindowRoomContext;
struct TextRange;

// How a note looks and how its text is formatted: list and format commands on its text, its
// paper and text colours, the shared colour panel, its font and text size, and the colours of
// new notes. Main thread only.
class NoteFormatting : public QObject
{
    Q_OBJECT

public:
    explicit NoteFormatting(const NoteWindowRoomContext &context);
    ~NoteFormatting() override;

    // List and format commands on the note's text.
    static inline const QString checklistMarker = QStringLiteral("\u25EF\u00A0");
    void applyListKind(const QUuid &noteID, std::optional<ListPrefixType> kind);
    void applyListMarker(const QUuid &noteID, const QString &marker);
    void insertListMarker(const QUuid &noteID, const QString &marker);
    void applyToSelection(const QUuid &noteID,
                          const std::function<void(MirvoTextView &, TextRange)> &command);
    // Brings the note forward unless its popover holds the keys, then on the next turn restores
    // the formatting target range and runs the command.
    void focusNoteTextAndRun(const QUuid &noteID,
                             const std::function<void(MirvoTextView &)> &command);

    // Colours. With an undo history, colouring several notes is one "Color" step on it.
    void applyNoteColor(const QList<QUuid> &noteIDs, StickyColor color, NoteUndo *undo);
    QList<NotePaletteSnapshot> restoreNotePalettes(const QList<NotePaletteSnapshot> &snapshots);
    void setNoteColor(const QUuid &noteID, StickyColor color);
    void resetNoteTextColor(const QUuid &noteID);

    // What the shared colour panel edits: a note's paper or text colour, or one of the
    // defaults for new notes. A change made by other means releases the panel from it.
    struct ColorPanelTarget
    {
        enum class Kind { NoteBackground, NoteText, DefaultBackground, DefaultText };
        Kind kind;
        QUuid noteID; // for the note kinds
        bool operator==(const ColorPanelTarget &) const = default;
    };
    std::optional<ColorPanelTarget> colorPanelTarget;
    void releaseColorPanel(const ColorPanelTarget &target);
    void colorPanelColorChanged(const QColor &color);
    void setDefaultColor(StickyColor color);
    void resetDefaultTextColor();

    // Font and text size; undone in the note's open editor.
    void changeFont(const QUuid &noteID, const NoteFontChoice &choice);
    void applyFont(const QUuid &noteID, const NoteFontChoice &choice, const QList<FontRun> &runs);
    void setTextSize(const QUuid &noteID, double size);
    void previewTextSize(const QUuid &noteID, double size);

private:
    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
};
