#pragma once

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <optional>

class QGridLayout;
class QStackedLayout;
class SavedNoteColorSwatch;

// Flexible grid columns between a minimum and a maximum width.
struct SavedColorGridColumns
{
    int count = 5;
    int minimumWidth = 34;
    int maximumWidth = 40;
    int spacing = 8;
};

// The user's saved colours as a grid of swatches, or a placeholder when there are none. It
// shows the stored list cleaned up (valid, distinct, the newest 256) and passes six upper-case
// digits to its host whatever form the list stores them in.
class SavedNoteColorsView : public QWidget
{
    Q_OBJECT

public:
    explicit SavedNoteColorsView(SavedColorGridColumns columns = {}, QWidget *parent = nullptr);

    void setColors(const QStringList &colors);
    // The colour being chosen, as the host holds it.
    void setSelectedHex(const std::optional<QString> &hex);

    bool showsPlaceholder() const;
    QList<SavedNoteColorSwatch *> swatches() const { return m_swatches; }

Q_SIGNALS:
    void selectRequested(const QString &hex);
    void removeRequested(const QString &hex);

private:
    void rebuild();
    void markSelection();

    SavedColorGridColumns m_columns;
    QStringList m_shown;
    std::optional<QString> m_selected;
    QStackedLayout *m_pages;
    QWidget *m_placeholder;
    QWidget *m_gridPage;
    QGridLayout *m_grid;
    QList<SavedNoteColorSwatch *> m_swatches;
};
