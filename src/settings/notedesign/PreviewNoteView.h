#pragma once

#include "settings/notedesign/PreviewAppearance.h"
#include "windows/services/previews/NotePaperPreview.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

class DefaultNoteEditor;
class PreviewProxy;

// The sample note of the Note Design tab as the proxy's preferences draw it: the paper and
// border a new note is drawn with, and over it the editor of the default
// text, fed the style of new notes; collapsed it shows only its header strip. Bubbled, it is
// a 56-point circle that roams its space: a drag moves it, a press that moves under 4 points
// expands the sample again.
class PreviewNoteView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double cornerRadius = 22;
    static constexpr double bubbleSize = 56;
    static constexpr double bubbleClickDistance = 4;
    static constexpr double untitledHeaderHeight = 37;

    explicit PreviewNoteView(PreviewProxy &proxy, QWidget *parent = nullptr);
    ~PreviewNoteView() override;

    const PreviewAppearance &appearance() const { return m_appearance; }
    DefaultNoteEditor *editor() const { return m_editor.get(); }
    // The height of the header strip a collapsed sample keeps.
    double headerHeight() const;
    // Where the bubble's centre is, for its offset and the live drag, kept inside the space.
    QPointF bubbleCenter(QSizeF space, QPointF dragTranslation) const;
    static double bubbleLimit(double extent);
    // The paper and border a new note of this design is drawn with: flat, glass and outlined
    // borders for the stock papers that have them.
    NotePaperPreview::Paper paper() const;
    // The close glyph the sample draws in its header while it shows no title.
    QRectF closeGlyphRect(double noteWidth) const;

    // Takes the proxy's state: the appearance, the editor's inputs, the presentation.
    void refresh();
    // The close button of the editor's title band.
    std::function<void()> onTitleClose;
    bool bubbleHovered() const { return m_bubbleHovered; }
    // The pointer is over the sample's header; its settings button is told.
    void setTitleAreaHovered(bool hovered);
    bool titleAreaHovered() const { return m_titleAreaHovered; }
    // The close glyph's pressed look while a press on it lasts.
    void setClosePressed(bool pressed);
    bool closePressed() const { return m_closePressed; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintNote(QPainter &painter);
    void paintBubble(QPainter &painter);
    void paintCloseGlyph(QPainter &painter);
    void layoutEditor();
    std::function<void()> titleCloseAction();

    PreviewProxy &m_proxy;
    PreviewAppearance m_appearance;
    std::unique_ptr<DefaultNoteEditor> m_editor;
    std::optional<QPointF> m_bubblePressAt;
    QPointF m_bubbleDrag;
    bool m_updatingEditor = false;
    bool m_bubbleHovered = false;
    bool m_titleAreaHovered = false;
    bool m_closePressed = false;
};
