#pragma once

#include <QtWidgets/QWidget>
#include <functional>

// One row of the folder checklist: a checkmark or a folder symbol and the folder's name, drawn
// highlighted under the pointer. It acts on the release of a click inside it, as menu tracking
// delivers it, and is a check box for assistive technology.
class FolderMultiPickerRow final : public QWidget
{
    Q_OBJECT

public:
    FolderMultiPickerRow(const QString &name, bool isOn, QWidget *parent = nullptr);

    QString name() const { return m_name; }
    bool isOn() const { return m_isOn; }
    void setOn(bool on);
    bool isHovered() const { return m_isHovered; }
    void setHovered(bool hovered);

    std::function<void()> onToggle;
    std::function<void(FolderMultiPickerRow *, bool)> onHoverChange;

    // As an assistive press: toggles, always true.
    bool accessibilityPress();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_name;
    bool m_isOn;
    bool m_isHovered = false;
};
