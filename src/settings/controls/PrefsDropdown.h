#pragma once

#include <QtWidgets/QAbstractButton>

#include <optional>

class QMenu;

// The compact pop-up choice of the preferences cards: a rounded face showing the current
// value's label and a double chevron, opening a menu of every value with a check mark beside
// the current one. Choosing an item reports its index, even the current one; the owner stores
// it and sets the selection from what is stored.
class PrefsDropdown final : public QAbstractButton
{
    Q_OBJECT

public:
    PrefsDropdown(QStringList labels, std::optional<int> fixedWidth = std::nullopt,
                  QWidget *parent = nullptr);

    // The label shown on the face; a value that is not among the options shows its own label
    // and no item is checked (index none).
    void setSelection(std::optional<int> index, const QString &label);
    std::optional<int> selectedIndex() const { return m_selected; }
    QString faceLabel() const { return m_face; }
    // The menu as it would open now; tests read its items.
    QMenu *buildMenu();

    QSize sizeHint() const override;

Q_SIGNALS:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openMenu();

    QStringList m_labels;
    std::optional<int> m_fixedWidth;
    std::optional<int> m_selected;
    QString m_face;
};
