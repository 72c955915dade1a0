#pragma once

#include "objects/code/editor/CodeEditorDisplayScale.h"
#include "objects/code/editor/EditableCodeTextBridge.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <memory>

class CodeGutterTextView;
class QTextCharFormat;
class CodeSyntaxColorizer;
enum class CodeEditorCommand;

// The block editor: builds its text view from the first hand-over and keeps it in step with
// every later one (`configure`), applying only the settings that changed. It writes the text
// (and a text block's rich text) back after every edit, colours code, answers Return, Tab and
// Shift+Tab, keeps the reader's place across re-layouts and zooms the display. The text view
// keeps its own undo history; replacing the text from outside empties it.
class EditableCodeTextBridge::Coordinator final : public QObject
{
public:
    // Texts longer than this are recoloured only after typing pauses.
    static constexpr qsizetype immediateRecolorLimit = 20000;
    static constexpr int deferredRecolorMilliseconds = 150;

    struct ScrollAnchor
    {
        qsizetype charIndex = 0;
        double viewportOffsetY = 0;
    };

    explicit Coordinator(EditableCodeTextBridge bridge, QWidget *parent = nullptr);
    ~Coordinator() override;

    CodeGutterTextView *textView() const { return m_textView; }
    const EditableCodeTextBridge &parent() const { return m_parent; }
    void configure(const EditableCodeTextBridge &bridge);

    void applyCode(const QString &code);
    void recolorInPlace();
    void scheduleRecolor();
    void captureScrollAnchor();
    void restoreScrollAnchor();
    void applyZoom(double zoom);

    bool doCommand(CodeEditorCommand command);
    bool insertNewlineWithIndent();
    bool shiftSelectedLines(bool indent);

    // Text blocks (CodeEditorCoordinator+RichText.cpp).
    void loadRichText(const QString &code);
    void persistRichText();
    // Highlights fitted to other text or paper colours take the current ones', and are stored.
    void retintHighlights(const QColor &fittedText, const QColor &fittedPaper);

    std::optional<ScrollAnchor> scrollAnchor() const { return m_scrollAnchor; }
    double appliedZoom() const { return m_appliedZoom; }
    bool recolorPending() const { return m_recolorPending; }
    bool hasDeferredRecolor() const { return m_deferredRecolor.isActive(); }

private:
    void build();
    void applyAccessibility();
    void applyColors();
    void applyColoring();
    void applyShownFont();
    void replaceText(const QString &code);
    void textChanged();
    void selectionChanged();
    void refreshGutter();
    void zoomBy(double factor);
    void updateFormattingCoordinator();

    EditableCodeTextBridge m_parent;
    QPointer<CodeGutterTextView> m_textView;
    CodeSyntaxColorizer *m_colorizer = nullptr;
    // Runs the line and list commands on the text view when the host brings no toolbar.
    std::unique_ptr<CodeTextBridgeCoordinator> m_commands;
    CodeEditorDisplayScale m_displayScale;

    std::optional<bool> m_appliedWraps;
    std::optional<int> m_appliedTabSize;
    std::optional<QString> m_appliedLanguage;
    bool m_hasAppliedLanguage = false;
    std::optional<CodeThemePreset> m_appliedCodeTheme;
    QFont m_appliedFont;
    bool m_richTextMode = false;
    std::optional<QByteArray> m_lastRichData;
    double m_appliedZoom = 1;
    std::optional<ScrollAnchor> m_scrollAnchor;
    bool m_isRestoringScrollAnchor = false;
    bool m_recolorPending = false;
    QTimer m_deferredRecolor;
    // Set while the editor itself replaces the text, so that it is not taken for an edit.
    bool m_loadingText = false;
};
