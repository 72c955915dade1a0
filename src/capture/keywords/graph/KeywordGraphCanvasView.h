#pragma once

#include "model/keywords/KeywordGraphCamera.h"
#include "model/keywords/KeywordGraphLayout.h"
#include "model/keywords/KeywordGraphModel.h"
#include "model/library/LibrarySection.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QStaticText>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>
#include <stop_token>

class KeywordGraphCanvasDelegate;
class KeywordGraphEdgeLayer;
class QMenu;
class QTimer;
class UserDefaults;
template <typename T> class QFutureWatcher;

// The keyword graph itself: nodes on an endless canvas the user pans and zooms, edges between
// them. It takes in a model per library section, keeps every node's target position and the
// one it is drawn at (easing toward the target at 60 Hz), places new nodes on a spiral or at
// their saved place, lays the graph out at once when small and in the background when large,
// keeps a camera per section, dims nodes by focus and by the search, and saves positions 0.8 s
// after they settle and whenever it is hidden or goes. y grows downward.
class KeywordGraphCanvasView final : public QWidget
{
    Q_OBJECT

public:
    struct SavedCamera
    {
        KeywordGraphCamera camera;
        bool wasFitted = false;
    };
    using Positions = KeywordGraphLayout::Positions;

    explicit KeywordGraphCanvasView(UserDefaults &defaults, QWidget *parent = nullptr);
    ~KeywordGraphCanvasView() override;

    void setDelegate(KeywordGraphCanvasDelegate *delegate) { m_delegate = delegate; }

    // --- Intake (KeywordGraphCanvasView.cpp) ---
    void applyModel(const KeywordGraphModel &model, const LibrarySection &scope);
    // Forgets every position and pin, saved ones included, and lays the graph out afresh.
    void rearrange();
    void setFilter(const QString &filter);
    // The host's selection: the delegate is not told.
    void setSelectedID(const std::optional<QString> &id);
    // Saves at once what a pending save would have.
    void savePositionsNow();

    const KeywordGraphModel &model() const { return m_model; }
    const LibrarySection &scope() const { return m_scope; }
    const Positions &positions() const { return m_positions; }
    const Positions &shownPositions() const { return m_shown; }
    const QSet<QString> &pinned() const { return m_pinned; }
    const QHash<QString, Size> &sizes() const { return m_sizes; }
    const std::optional<QString> &selectedID() const { return m_selectedID; }
    const std::optional<QString> &hoveredID() const { return m_hoveredID; }
    const QSet<QString> &filterHits() const { return m_filterHits; }
    const QString &filter() const { return m_filter; }
    bool isLayoutPending() const { return m_layoutPending; }
    // The steps the last layout was given.
    int lastLayoutIterations() const { return m_lastIterations; }
    bool isSavePending() const;

    // --- Camera (KeywordGraphCanvasView+Camera.cpp) ---
    Rect viewport() const;
    const KeywordGraphCamera &camera() const { return m_camera; }
    void setCamera(const KeywordGraphCamera &camera);
    Point canvasToView(Point canvas) const;
    Point viewToCanvas(Point view) const;
    Rect nodeFrame(const QString &id) const;
    Rect contentBounds() const;
    void fitToView();
    void zoomBy(double factor, std::optional<Point> anchor = std::nullopt);
    // Selects the node and centres on it, at zoom 1 at least; false when it has no place.
    bool focusNode(const QString &id);
    void actualSize();
    bool hasFittedOnce() const { return m_hasFittedOnce; }
    double nodeAlpha(const QString &id, bool filterActive) const;

    // --- Pointer (KeywordGraphCanvasView+Pointer.cpp) ---
    // The topmost node under a view point, keywords grown by 7 points and notes by 9.
    std::optional<KeywordGraphModel::Node> nodeAt(Point view) const;
    // Opens a note node's note, or a keyword node's definition.
    void activateNode(const KeywordGraphModel::Node &node);
    // Centres on the selected node when it is within 48 points of the viewport's edge or out.
    void revealSelection();

    // --- Accessibility (KeywordGraphCanvasView+Accessibility.cpp) ---
    // The canvas is the group "Keyword graph"; each node a button that a press selects.
    static void installAccessibility();
    // "API, keyword, 2 notes"; "Groceries, note".
    static QString accessibleLabel(const KeywordGraphModel::Node &node);
    static QString openActionName(const KeywordGraphModel::Node &node);
    QRect accessibleRect(const QString &id) const;
    void pressAccessibleNode(const QString &id);

    // --- Commands (KeywordGraphCanvasView+Commands.cpp) ---
    enum class Arrow { left, right, down, up };
    // The nearest node that way, scored by distance along plus 1.5 times across; the first
    // node when none is selected.
    void moveSelectionByArrow(Arrow arrow);
    // The context menu for a point: Fit to View and Rearrange over the background; over a
    // node, which it selects first, that node's actions.
    QMenu *contextMenuAt(Point view);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct BackgroundLayout;

    // `earlier` holds the labels the last model laid out, by their text.
    void measure(const KeywordGraphModel::Node &node, const QHash<QString, QStaticText> &earlier);
    void refreshFilterHits();
    void selectionDidChange(const std::optional<QString> &previous);
    void announceSelection();
    void scheduleSave();
    void cancelLayout();
    void startBackgroundLayout(const BackgroundLayout &job);
    void backgroundLayoutLanded(quint64 generation, Positions computed, Positions snapshot,
                                bool cameraRestored, KeywordGraphCamera captured);
    void press(Point at, int clickCount);
    void hover(Point at);
    void selectByUser(const std::optional<QString> &id);
    // Tab's step through the nodes in model order; false when it leaves the canvas.
    bool tabThroughNodes(bool backward);
    // The pinch, and every event that is not Tab.
    bool eventFromPointer(QEvent *event);
    std::optional<KeywordGraphModel::Node> node(const QString &id) const;
    // --- Camera ---
    void startEasing();
    void easeTick();
    std::optional<QString> focusID() const;
    // --- Drawing (KeywordGraphCanvasView+Drawing.cpp) ---
    void drawGraph(QPainter &painter);
    void drawDotGrid(const QColor &base, double ratio) const;
    void drawEdges(QPainter &painter, const Rect &visible, bool filterActive) const;
    void drawNode(QPainter &painter, const KeywordGraphModel::Node &node, bool filterActive) const;
    QColor readableBorderColor(const KeywordGraphModel::Node &node, const QColor &fill) const;
    bool isDark() const;
    // For scripts: where each node and edge shows in the window, once the graph is at rest.
    void logPlacesLater();
    void logPlaces() const;

    UserDefaults &m_defaults;
    KeywordGraphCanvasDelegate *m_delegate = nullptr;
    KeywordGraphModel m_model;
    Positions m_positions;
    Positions m_shown;
    QSet<QString> m_pinned;
    QHash<QString, Size> m_sizes;
    QHash<QString, QFont> m_noteFonts;
    // Laid out when a label first comes in, kept while it stays: a frame only draws them.
    QHash<QString, QStaticText> m_labelTexts;
    QHash<QString, QStaticText> m_captionTexts;
    // "3 notes": one laid out text for every node of that weight.
    QHash<qsizetype, QStaticText> m_captionsByWeight;
    QHash<QString, QSet<QString>> m_neighbors;
    std::optional<QString> m_selectedID;
    std::optional<QString> m_hoveredID;
    QHash<QString, double> m_focusWeights;
    QHash<QString, double> m_hoverWeights;
    std::optional<QString> m_dragID;
    std::optional<QString> m_lastClickedID;
    Point m_dragStartCanvas;
    Point m_dragStartPosition;
    bool m_didDrag = false;
    bool m_isPanning = false;
    Point m_panStartMouse;
    Point m_panStartPan;
    QString m_filter;
    QSet<QString> m_filterHits;
    KeywordGraphCamera m_camera;
    bool m_hasFittedOnce = false;
    QSizeF m_lastFittedSize;
    KeywordGraphCamera m_cameraAtLastFit{{0, 0}, 0};
    LibrarySection m_scope;
    QHash<LibrarySection, SavedCamera> m_cameras;
    QTimer *m_easeTimer;
    QTimer *m_saveTimer;
    std::unique_ptr<QFutureWatcher<Positions>> m_layoutWatcher;
    std::stop_source m_layoutStop;
    quint64 m_layoutGeneration = 0;
    bool m_layoutPending = false;
    QSet<QString> m_unsettledIDs;
    QSet<QString> m_layoutHeldIDs;
    int m_lastIterations = 0;
    mutable QHash<QString, QColor> m_readableBorders;
    std::unique_ptr<KeywordGraphEdgeLayer> m_edgeLayer;
    bool m_placesLogPending = false;
};
