#pragma once

#include "editor/inline/InlineCodeBlocks.h"
#include "model/codeblocks/CodeBlockTheme.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QSet>
#include <functional>

class FloatingObjectHost;
class MirvoTextView;
class QMenu;
class QTextCharFormat;
class QWidget;

// The code and text blocks inside a note's text. Each shows as a card: one U+FFFC whose
// format carries the code-block object type and the block's id ("mirvoCodeBlockID"); the
// blocks themselves live here, in the note's order, fed by the editor bridge. The list follows
// the cards after every edit that is not an undo or redo; every change of the list made here is
// undoable in the note's current step, tells the hub, and reaches `onChange` once per turn with
// the last list. Cards are redrawn by marking their characters dirty, never by rewriting their
// format. One per text view, made on first use. Main thread only.
class CodeBlockController final : public QObject, public InlineCodeBlocks
{
    Q_OBJECT

public:
    static CodeBlockController &of(FloatingObjectHost &host);
    static CodeBlockController &of(const MirvoTextView &view);

    MirvoTextView &textView() const;

    const std::optional<CodeBlockTheme> &theme() const { return m_theme; }
    // A different theme reaches the blocks' open editor windows; none clears it.
    void setTheme(const std::optional<CodeBlockTheme> &theme);
    void applyCodeBlockTheme(const std::optional<CodeBlockTheme> &theme) override;

    const QList<CodeSnippet> &codeBlocks() const override { return m_codeBlocks; }
    // Whether the bridge has handed a list, or one was set here: until then the empty list
    // says nothing about the note's blocks.
    bool hasList() const { return m_hasList; }
    const CodeSnippet *find(const QUuid &id) const override;
    // The editor bridge's assignment: no undo, no report, no notification.
    void assignCodeBlocks(const QList<CodeSnippet> &blocks);
    void setCodeBlocks(const QList<CodeSnippet> &blocks) override;
    std::function<void(const QList<CodeSnippet> &)> onChange;
    void deliverPendingChange() override;

    // Every card is drawn again when the list or the theme differs from the last time.
    void syncAttachmentsIfNeeded();
    // Forgets that signature, so the next sync redraws every card.
    void invalidateAttachmentsSignature() { m_lastAttachmentsSignature.clear(); }
    // Redraws the cards whose block or theme changed since they were drawn (all when forced).
    void refreshAttachments(bool forced);
    static QString snippetSignature(const CodeSnippet &snippet);
    QString attachmentsSignature() const;

    void bindLoadedCards() override;
    const QSet<QUuid> &markerlessSinceLoad() const { return m_markerlessSinceLoad; }
    void syncCodeBlocksFromText() override;
    std::optional<Card> cardAt(const QPointF &viewportPoint) const override;

    // Operations (CodeBlockController+Operations.cpp).
    // The card's character and a line feed right after it.
    std::optional<TextRange> rangeOfCodeBlock(const QUuid &id) const;
    void deleteCodeBlock(const QUuid &id);
    void convertToPlainText(const QUuid &id);
    void setLanguage(const QUuid &id, const std::optional<QString> &language);
    void setCodeTheme(const QUuid &id, CodeThemePreset preset);
    // A block saved in its editor window; a text block stays a text block.
    void applyEditedSnippet(const CodeSnippet &edited);
    // Both only reach the blocks of their kind; a block without language is code.
    void applyCodeThemeToAllCodeBlocks(CodeThemePreset preset);
    void applyTextThemeToAllTextBlocks(CodeThemePreset preset);
    void openEditor(const QUuid &id) override;

    // The card's context menu is made in CodeBlockController+Menu.cpp.
    QMenu *contextMenu(const QUuid &id, QWidget *parent) override;
    void copyCode(const QUuid &id) const;
    void setThemeAsDefault(const QUuid &id);

Q_SIGNALS:
    void themeChanged();

private:
    explicit CodeBlockController(FloatingObjectHost &host);
    void scheduleChangeReport();
    void changeBlock(const QUuid &id, const std::function<bool(CodeSnippet &)> &change);
    void applyThemeToKind(bool textBlocks, CodeThemePreset preset);
    // The card's range becomes the replacement and its block leaves the list, in one step.
    void replaceCard(const QUuid &id, const TextRange &range, const QString &replacement,
                     const QTextCharFormat &format, const QString &actionName);
    // Closes the block's editor window after handing its unsaved typing to the list.
    void closeEditorWindow(const QUuid &id);
    void refreshOpenEditor(const QUuid &id) const;

    FloatingObjectHost &m_host;
    std::optional<CodeBlockTheme> m_theme;
    QList<CodeSnippet> m_codeBlocks;
    QString m_lastAttachmentsSignature;
    QSet<QUuid> m_markerlessSinceLoad;
    // What each card was last drawn with.
    QHash<QUuid, CodeSnippet> m_drawnBlocks;
    std::optional<CodeBlockTheme> m_drawnTheme;
    QObject m_context; // scheduled reports and undo steps die with the controller
    qint64 m_changeGeneration = 0;
    bool m_reportPending = false;
    bool m_hasList = false;
    bool m_syncing = false;
};

// The code blocks' notifications across the program: "mirvoCodeBlocksChanged", with the text
// view whose blocks changed, tells a note's code search to read its snippets again.
class CodeBlocksHub final : public QObject
{
    Q_OBJECT

public:
    static constexpr auto codeBlocksChangedName = "mirvoCodeBlocksChanged";

    static CodeBlocksHub &shared();

Q_SIGNALS:
    void codeBlocksChanged(MirvoTextView *textView);
};
