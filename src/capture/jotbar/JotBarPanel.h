#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class QKeyEvent;

// The jot bar's window: frameless, above other windows, on every desktop, translucent where a
// compositor blends it and else cut to the surfaces it shows (TranslucentWindow). Every key
// pressed in it is first offered to the key map; a key the map takes goes no further.
class JotBarPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit JotBarPanel(std::function<bool(const QKeyEvent &)> keyMap, QWidget *parent = nullptr);

    // The panel shows `content` and routes its keys through the key map.
    void setContent(QWidget *content);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::function<bool(const QKeyEvent &)> m_keyMap;
    QWidget *m_content = nullptr;
};
