#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QScrollArea>

class QFrame;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QScrollBar;

// The small pieces the pickers are built from.

// A symbol on a faint 24-point disc: the header's Close and Preferences buttons.
class PickerCircleButton : public QAbstractButton
{
    Q_OBJECT

public:
    PickerCircleButton(const QString &symbol, double symbolPoints, const QString &label,
                            QWidget *parent);
    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    double m_symbolPoints;
};

// A plain symbol button without background: the search field's clear button.
class PickerSymbolButton : public QAbstractButton
{
    Q_OBJECT

public:
    PickerSymbolButton(const QString &symbol, const QString &label, QWidget *parent);
    QSize sizeHint() const override { return {14, 14}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
};

// A symbol drawn in a colour role, for decorations (the magnifying glass).
class PickerSymbol : public QWidget
{
    Q_OBJECT

public:
    PickerSymbol(const QString &symbol, int side, QPalette::ColorRole role, double alpha,
                      QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    QPalette::ColorRole m_role;
    double m_alpha;
};

// One category tab; lit (checked) while its category shows.
class PickerCategoryTab : public QAbstractButton
{
    Q_OBJECT

public:
    PickerCategoryTab(const QString &symbol, const QString &title, QWidget *parent);
    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
};

// The rounded field behind the search row.
class PickerSearchBox : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A scroll area whose scroll bar floats over the right edge of its content, so the grid keeps
// its full width.
class PickerOverlayScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit PickerOverlayScrollArea(QWidget *parent);
    QScrollBar *overlayScrollBar() const { return m_overlay; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QScrollBar *m_overlay;
};

// The one-point line between a picker's sections.
QFrame *pickerDivider(QWidget *parent);
// A picker's frameless search field in its 13-point font, on what the picker draws behind it.
QLineEdit *pickerSearchField(const QString &placeholder, QWidget *parent);
// A list picker's search row: the magnifying glass, then the field, 10 points in from the edges.
struct PickerSearchRow
{
    QHBoxLayout *layout;
    QLineEdit *field;
};
PickerSearchRow pickerSearchRow(const QString &placeholder, QWidget *parent);
// A list picker's list on the picker's own background: no frame, focus or selection of its
// own (the picker keeps the highlight), the hovered row tracked, scrolled by the pixel and
// never sideways.
QListWidget *pickerList(QWidget *parent);
