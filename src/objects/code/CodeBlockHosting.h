#pragma once

#include "model/objects/code/FloatingCodeBlock.h"
#include "objects/code/CodeBlockGeometry.h"
#include "objects/hosting/KindSlotHosting.h"

class CodeBlockController;
class FloatingCodeBlockView;
class FloatingObjectHost;
class UserDefaults;

// Code and text blocks on a note's text view: the kind's slot with the block views, and every
// operation the views, the Delete key, the insert commands, pastes and the editor windows
// use. Each change goes through the slot's apply, one named undo step that reaches the note
// through the change callback and tells the code blocks' hub. Views exist only while the
// note's block colours are known.
class CodeBlockHosting final : public KindSlotHosting<FloatingCodeBlock, FloatingCodeBlockView>
{
    Q_OBJECT

public:
    enum class Gesture { move, resize };

    // Installs the kind on the host; the hosting lives as long as its slot.
    static CodeBlockHosting &install(FloatingObjectHost &host);
    // None once another slot took the kind's place.
    static CodeBlockHosting *of(const FloatingObjectHost &host);
    // The same without installing the kind: none while it is not installed.
    static CodeBlockHosting *installedOn(const FloatingObjectHost &host);

    CodeBlockController &controller() const { return m_controller; }
    // The user's default themes for new blocks; none reads as no stored default.
    UserDefaults *userDefaults = nullptr;

    Rect frameFor(const FloatingCodeBlock &block) const;
    double layoutWidth() const;

    // Insertion (CodeBlockHosting+Insert.cpp): a block 150 pt high at a free spot of the
    // visible text, on top of the others, selected and brought into view on the next turn;
    // "Text" makes a text block.
    QUuid insert(const QString &code, const std::optional<QString> &language);
    QUuid insertBlank(bool textBlock);

    // Gestures (CodeBlockHosting+Gestures.cpp). Live steps move only the view's frame; the
    // end of a gesture stores the frame's body as one step.
    void click(FloatingCodeBlockView &view, bool extendsSelection);
    // The first drag event of a move or resize: the block comes to the top, under the title.
    void beginGesture(FloatingCodeBlockView &view);
    void moveView(FloatingCodeBlockView &view, Point proposedOrigin);
    void resizeView(FloatingCodeBlockView &view, Corner corner, bool aboutCentre,
                    const Rect &proposedBody);
    void endGesture(FloatingCodeBlockView &view, Gesture gesture);

    // Structure (CodeBlockHosting+Structure.cpp).
    bool deleteSelected();
    void deleteBlock(const QUuid &id);
    void addFootnote(const QUuid &id);
    void removeFootnote(const QUuid &id);
    void bringToFront(const QUuid &id);
    void sendToBack(const QUuid &id);
    void restackViews();
    std::optional<QUuid> duplicate(const QUuid &id);
    void setCaption(const QUuid &id, const std::optional<QString> &caption);
    void toggleOutline(const QUuid &id);
    void fitToContent(const QUuid &id);

    // Content and look (CodeBlockHosting+Editing.cpp).
    // The language menu's choice: "__mirvo.auto__" detects, "__mirvo.plain__" is plain code.
    void changeLanguage(const QUuid &id, const QString &menuIdentifier);
    void changeTheme(const QUuid &id, CodeThemePreset preset);
    void applyThemeToAll(const QUuid &id);
    void applyTextThemeToAllBlocks(CodeThemePreset preset);
    void applyCodeThemeToAllBlocks(CodeThemePreset preset);
    void setThemeAsDefault(const QUuid &id);
    // The title the in-place editor commits; an unchanged title changes nothing.
    void setTitle(const QUuid &id, const std::optional<QString> &title);
    void copy(const QUuid &id) const;
    // The saves of one block's editor window merge into one undo step until something else
    // is done, undone, another block is saved or the window discards its changes.
    void applyEditedSnippet(const QUuid &id, const CodeSnippet &snippet);
    void openEditorWindow(const QUuid &id);
    // The blocks inside the text, then one snippet per floating block, for the code search.
    QList<CodeSnippet> snippetsForSearch() const;

    // Reminders anchored to a block (CodeBlockHosting+Reminders.cpp).
    bool hasEnabledReminder(const QUuid &id) const;
    std::optional<QUuid> reminderOf(const QUuid &id) const;
    bool canOpenReminderPanel() const;
    // Labelled with the caption, else the language.
    void openReminderPanel(const QUuid &id);
    void removeReminder(const QUuid &reminderID);

    // The snippet an editor window shows for a block (tab size held to 1 ... 16).
    static CodeSnippet snippetOf(const FloatingCodeBlock &block);

private:
    template<class> friend struct KindInstall;
    CodeBlockHosting(FloatingObjectHost &host, Slot &slot);
    FloatingCodeBlockView *makeView(const FloatingCodeBlock &record);
    void updateView(FloatingCodeBlockView &view, const FloatingCodeBlock &record);
    void applyThemeToKind(bool textBlocks, CodeThemePreset preset);
    void refreshOpenEditor(const FloatingCodeBlock &block) const;

    CodeBlockController &m_controller;
    std::optional<QUuid> m_lastEditorSaveBlockID;
};
