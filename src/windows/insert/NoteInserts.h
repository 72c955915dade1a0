#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class FloatingObjectView;
class MirvoTextView;
class NoteStore;
class NoteWindowRegistry;
class QWidget;
class Scheduler;
class UserDefaults;
enum class FloatingShapeKind;
enum class FloatingTableTemplate;
struct FloatingTable;
struct NoteWindowRoomContext;

// What can be inserted into a note, addressed by note so the panel's Insert menu, the insert
// grid and the slash palette share it: tables, footnotes, code blocks, figures, cards, progress,
// tallies, embeds, calculations, emoji and stickers, and the files, pictures, videos and folders
// chosen in a panel first; and an object of an open note brought into view. Each does nothing
// unless the note has an open text view. "Bring forward" makes the note's window key with the
// keyboard in its text; "text focus" only gives the text the keyboard. Main thread only.
class NoteInserts : public QObject
{
    Q_OBJECT

public:
    explicit NoteInserts(const NoteWindowRoomContext &context);
    ~NoteInserts() override;

    // Bring forward; a table from the template, 300 wide (narrower when the text is), at a
    // free spot, as "Insert Table".
    void insertTable(const QUuid &noteID, FloatingTableTemplate tableTemplate);
    // Bring forward; the table moved to a free spot, as "Insert Table"; false when no open
    // text view took it.
    bool insertImportedTable(const QUuid &noteID, const FloatingTable &table);
    // "Import Spreadsheet": the open panel, then the file as a new table of the note.
    void importSpreadsheet(const QUuid &noteID);
    // A selected object that takes footnotes gets one; otherwise bring forward, a marker at
    // the selection and, 0.2 s later, its balloon.
    void insertFootnote(const QUuid &noteID);
    static constexpr double footnoteBalloonDelaySeconds = 0.2;
    // Text focus; a blank code block, or text block.
    void insertCodeBlock(const QUuid &noteID, bool textBlock);
    // No focus change; a figure at a free spot as "Insert Shape". The emoji kind opens the
    // sticker picker instead.
    void insertShape(const QUuid &noteID, FloatingShapeKind kind);
    // Bring forward, then the card.
    void insertClicker(const QUuid &noteID);
    void insertFocusTimer(const QUuid &noteID);
    void insertShortcut(const QUuid &noteID);
    void insertMindMap(const QUuid &noteID);
    // Bring forward and close the popover, then ask: the progress setup form (cancelled:
    // nothing), the countdown's date.
    void insertProgress(const QUuid &noteID);
    void insertCountdown(const QUuid &noteID);
    // Bring forward; a tally or rating at the selection.
    void insertTally(const QUuid &noteID);
    void insertRating(const QUuid &noteID);
    // Text focus; an embed of a new note (no window of its own) whose card then asks for its
    // title. At the note limit the limit prompt shows instead, and the embed follows only once
    // it made room. The new note's id, or none.
    std::optional<QUuid> insertNewNoteEmbed(const QUuid &noteID);
    // Text focus; an embed of another note that exists.
    void insertNoteEmbed(const QUuid &noteID, const QUuid &embeddedNoteID);
    // Text focus; the calculation templates in place of the selection, one step each.
    void insertSmartCalc(const QUuid &noteID);
    void insertTimeList(const QUuid &noteID);
    // The emoji picker beside the note, on the next turn; its picks go to insertEmoji, or to
    // insertSticker with `picksSticker`.
    void presentEmojiPicker(const QUuid &noteID, bool picksSticker);
    // Bring forward; the first emoji of the text (else U+1F642) in place of the selection, as
    // "Insert Emoji", the caret after it.
    void insertEmoji(const QString &picked, const QUuid &noteID);
    // No focus change; a sticker of the first emoji (else U+1F642) at a free spot, as
    // "Insert Sticker", bordered and wrapped as the picker's switches say.
    void insertSticker(const QString &picked, const QUuid &noteID);
    // A full-width divider at the first free place of the note's visible text; one undo step.
    void insertDivider(const QUuid &noteID);
    // A new floating checklist in the look of the checklist defaults, its first row in editing.
    void insertChecklist(const QUuid &noteID);
    // A 200 × 100 text box at a free spot of the note's visible text, selected; one undo step.
    void insertTextBox(const QUuid &noteID);
    // The screen areas a panel beside the window may take, best first (design screen space):
    // the window's own screen, then every other, mirrored copies of the first left out.
    static QList<Rect> screenFramesForPlacement(const QWidget &window);

    // The insert actions that ask first. Each closes the note's popover and acts on the next
    // turn with the note in front and its text focused; a note closed meanwhile gets nothing.
    // Panels and checks are followed by a look for the note's text view, and the action goes
    // on only when it is still the same one.
    void insertFile(const QUuid &noteID);
    void insertImage(const QUuid &noteID);
    void insertVideo(const QUuid &noteID);
    void insertFolderShortcut(const QUuid &noteID);
    // Asks for an address and inserts its link card, as "Insert Link".
    void insertLink(const QUuid &noteID);
    // Points the shortcut at a folder the user picks, as "Change Folder"; the note's text has
    // the keyboard again afterwards, whatever the answer.
    void changeFolderShortcut(const QUuid &noteID, const QUuid &shortcutID);

    // The runner. An action answers whether it inserted something; an asynchronous one
    // answers through `done`, once, perhaps on a later turn.
    using PlainInsertAction = std::function<bool(MirvoTextView &)>;
    using AsyncInsertAction =
        std::function<void(MirvoTextView &, std::function<void(bool inserted)> done)>;
    void runInsertAction(const QUuid &noteID, PlainInsertAction action);
    void runInsertAction(const QUuid &noteID, AsyncInsertAction action);
    // Closes the popover, then on the next turn runs `run` on the note's text, brought forward.
    void runInsertActionLater(const QUuid &noteID, std::function<void(MirvoTextView &)> run);
    // The note's text view while it is still `shown`; none once the note closed or shows
    // another view.
    MirvoTextView *sameNoteTextView(const QUuid &noteID,
                                    const QPointer<MirvoTextView> &shown) const;
    // What inserts enqueue for the next turn; each does nothing once the text view is gone.
    static void beginLinkInsertionLater(MirvoTextView &textView);
    static void beginNoteReferenceTitleEditingLater(MirvoTextView &textView, const QUuid &cardID);
    static void beginMindMapEditingLater(MirvoTextView &textView, const QUuid &mapID);

    // The open panel starts in the folder of the last pick ("MirvoFloatingObjectPickerDir", a
    // path), else the home folder, and a pick remembers its folder. `mimePrefix` ("image/",
    // "video/") limits what it offers.
    static constexpr auto pickerFolderKey = "MirvoFloatingObjectPickerDir";
    std::optional<QString> chooseFileURL(const QString &prompt, const QString &message,
                                         const std::optional<QString> &mimePrefix);
    // The checks answer on a later turn on the main thread, while the room lives; the image
    // is read off the main thread, the media through the inspector of `textView`'s note.
    void isInsertableImageFile(const QString &path, std::function<void(bool)> answer);
    void isPlayableVideoFile(const MirvoTextView &textView, const QString &path,
                             std::function<void(bool)> answer);
    void isPlayableAudioFile(const MirvoTextView &textView, const QString &path,
                             std::function<void(bool)> answer);
    // A folder is kept as its path.
    struct ChosenFolder
    {
        QByteArray bookmark;
        QString name;
    };
    std::optional<ChosenFolder> chooseFolderBookmark(const QString &prompt);

    // The panels; tests lend their own. The file panel gets its prompt, message, offered type
    // prefix and starting folder; both answer the chosen path, none when cancelled.
    struct FilePanelRequest
    {
        QString prompt;
        QString message;
        std::optional<QString> mimePrefix;
        QString startFolder;
    };
    std::function<std::optional<QString>(const FilePanelRequest &)> filePanel;
    std::function<std::optional<QString>(const QString &prompt, const QString &message)>
        folderPanel;

    // An object of an open note brought into view and selected. Nothing for a closed note; a
    // kind that cannot be selected leaves none selected.
    void revealFloatingObject(const QUuid &noteID, const QUuid &objectID);
    void openCodeBlockEditor(const QUuid &noteID, const QUuid &codeBlockID);
    static void clearFloatingObjectSelection(MirvoTextView &textView);
    // Scrolls the note so the object sits in the middle of its view, when the scroll guard
    // allows.
    static void centerFloatingObjectView(const FloatingObjectView &objectView,
                                         MirvoTextView &textView);

private:
    using PlainChooser = bool (NoteInserts::*)(const QUuid &, MirvoTextView &);
    using AsyncChooser = void (NoteInserts::*)(const QUuid &, MirvoTextView &,
                                               std::function<void(bool)>);
    void runChooser(const QUuid &noteID, PlainChooser chooser);
    void runChooser(const QUuid &noteID, AsyncChooser chooser);
    bool insertChosenFile(const QUuid &noteID, MirvoTextView &textView);
    void insertChosenImage(const QUuid &noteID, MirvoTextView &textView,
                           std::function<void(bool)> done);
    void insertChosenVideo(const QUuid &noteID, MirvoTextView &textView,
                           std::function<void(bool)> done);
    bool insertFolderShortcutFromChooser(const QUuid &noteID, MirvoTextView &textView);
    void isPlayableMediaFile(const MirvoTextView &textView, const QString &path, bool audioOnly,
                             std::function<void(bool)> answer);
    enum class UnusableMedia { image, video };
    void showUnusableMediaAlert(UnusableMedia kind);
    // After a media check: nothing once the note shows another text view, the alert for a file
    // that failed, else `place` on the note's text view; `done` gets what was inserted.
    void finishChosenMedia(const QUuid &noteID, const QPointer<MirvoTextView> &shown, bool usable,
                           UnusableMedia kind, const std::function<bool(MirvoTextView &)> &place,
                           const std::function<void(bool)> &done);

    NoteWindowRegistry &m_windows;
    NoteStore &m_store;
    Scheduler &m_scheduler;
    UserDefaults &m_defaults;
};
