#pragma once

#include "model/fan/FanPointerInteractionState.h"

#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

class FanPanelDrag;
class FullPictureState;
class GlobalPointer;
struct FullPictureOverviewCallbacks;
class QListWidget;
class QListWidgetItem;

// The Full Picture panel's content until the fan of cards replaces it: the titles of the cards
// the state's filter shows, on a plain background. A click or Return chooses a card; a press
// on the background drags the panel. Keeps the state's centred note on the current row.
class FullPictureCardList final : public QWidget
{
    Q_OBJECT

public:
    FullPictureCardList(FullPictureState &state, const FullPictureOverviewCallbacks &callbacks,
                        GlobalPointer &pointer, QWidget *panel);
    ~FullPictureCardList() override;

    // Lists the filtered cards again, keeping `focusNoteID` (else the current card) current.
    void showCards(const std::optional<QUuid> &focusNoteID);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void choose(const QListWidgetItem *item);

    FullPictureState &m_state;
    const FullPictureOverviewCallbacks &m_callbacks;
    QListWidget *m_list;
    FanPointerInteractionState m_pointerInteraction;
    std::unique_ptr<FanPanelDrag> m_drag;
    std::optional<QPointF> m_pressGlobal;
};
