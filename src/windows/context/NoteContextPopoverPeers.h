#pragma once

#include "model/values/Geometry.h"
#include "windows/sharing/NoteCopyFailure.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <functional>
#include <optional>

class ContextPopoverPresenter;
class MirvoTextView;
class NewFolderPrompt;
class OnboardingTour;
class QClipboard;
class StackServices;
enum class FloatingShapeKind;
enum class FloatingTableTemplate;
enum class InsertButtonID;
enum class ListPrefixType;
enum class StickyColor : quint8;
struct NoteFontChoice;
struct TextRange;

// What the notes' context popovers ask of the window manager's other features: the inserts,
// exports, colours, voice, archive and deletion their controls lead to, and the presenter that
// places the panels beside the note windows. NoteWindowManager implements it.
class NoteContextPopoverPeers
{
public:
    virtual void applyListKind(const QUuid &noteID, std::optional<ListPrefixType> kind) = 0;
    virtual void applyListMarker(const QUuid &noteID, const QString &marker) = 0;
    virtual void
    applyToSelection(const QUuid &noteID,
                     const std::function<void(MirvoTextView &, TextRange)> &command) = 0;
    virtual bool archiveNote(const QUuid &noteID, std::function<void(bool)> laterAnswer) = 0;
    virtual void changeFont(const QUuid &noteID, const NoteFontChoice &choice) = 0;
    virtual void closeNote(const QUuid &noteID, bool discardIfBlank, bool markViewed) = 0;
    virtual void copyNoteTextToPasteboard(
        QClipboard &clipboard, const std::function<void(NoteCopyFailure)> &onFailure,
        const std::function<std::expected<QString, NoteCopyFailure>()> &producer) = 0;
    virtual void deleteLockedNoteAfterAuthentication(const QUuid &noteID,
                                                     std::function<void()> completion) = 0;
    virtual bool deleteNote(const QUuid &noteID) = 0;
    virtual void exportMarkdown(const QUuid &noteID) = 0;
    virtual void exportPDF(const QUuid &noteID) = 0;
    virtual void exportPNG(const QUuid &noteID) = 0;
    virtual void exportShareableNote(const QUuid &noteID) = 0;
    virtual void focusNoteTextAndRun(const QUuid &noteID,
                                     const std::function<void(MirvoTextView &)> &command) = 0;
    virtual void importSpreadsheet(const QUuid &noteID) = 0;
    virtual void insertChecklist(const QUuid &noteID) = 0;
    virtual void insertGridMoved(const QUuid &noteID, double midYFromTop) = 0;
    virtual void insertListMarker(const QUuid &noteID, const QString &marker) = 0;
    virtual void insertShape(const QUuid &noteID, FloatingShapeKind kind) = 0;
    virtual void insertTable(const QUuid &noteID, FloatingTableTemplate tableTemplate) = 0;
    virtual std::expected<QString, NoteCopyFailure> markdownTextForCopy(const QUuid &noteID) = 0;
    virtual const NewFolderPrompt *newFolderPromptIfMade() const = 0;
    virtual bool offersCodeBlockSearch() const = 0;
    virtual bool offersReminderPanel() const = 0;
    virtual OnboardingTour &onboardingTour() const = 0;
    virtual void performInsertButton(InsertButtonID button, const QUuid &noteID) = 0;
    virtual const std::function<void()> &preferencesOpener() const = 0;
    virtual void presentEmojiPicker(const QUuid &noteID, bool picksSticker) = 0;
    virtual void presentSlashEmbedPicker(const QUuid &noteID, const Rect &anchor,
                                         const std::function<void()> &afterChoice) = 0;
    virtual void previewTextSize(const QUuid &noteID, double size) = 0;
    virtual void promptForNewFolder(const QUuid &noteID) = 0;
    virtual void resetNoteTextColor(const QUuid &noteID) = 0;
    virtual void setNoteColor(const QUuid &noteID, StickyColor color) = 0;
    virtual void setTextSize(const QUuid &noteID, double size) = 0;
    virtual void showCodeBlockSearch(const QUuid &noteID) = 0;
    // The stacks when something made them already: none means no stack holds the note.
    virtual StackServices *stackIfMade() const = 0;
    virtual void toggleCollapse(const QUuid &noteID) = 0;
    virtual void toggleVoiceRecording(const QUuid &noteID) = 0;
    virtual bool tourTakesInsertAction(const QUuid &noteID) = 0;
    // The presenter of the panels, made on first use; the manager's child.
    virtual ContextPopoverPresenter *makeContextPopoverPresenter() = 0;

protected:
    ~NoteContextPopoverPeers() = default;
};
