#pragma once

#include "model/emoji/EmojiStickerCategory.h"
#include "model/emoji/EmojiStickerItem.h"
#include "widgets/opacity/PaintedOutline.h"

#include <QtWidgets/QWidget>
#include <functional>

class EmojiStickerCatalog;
class EmojiStickerGrid;
class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedLayout;
class UserDefaults;

// Chooses an emoji: a header with Close (and, for stickers, the two sticker switches), a search
// field, nine category tabs and the grid. A pick is reported through `onPick` and marks the
// emoji current; the view never inserts anything and never closes itself, but asks to be closed
// by its Close button and by Escape.
class EmojiStickerPickerView : public QWidget, public PaintedOutline
{
    Q_OBJECT

public:
    static constexpr QSize viewSize{356, 466};

    // `currentText`: the picker starts on its first emoji (U+1F642 when it has none) and that
    // emoji's category (Smileys when it is in none).
    EmojiStickerPickerView(const QString &currentText, bool picksSticker,
                           std::function<void(const QString &emoji)> onPick, UserDefaults &defaults,
                           QWidget *parent = nullptr);
    EmojiStickerPickerView(const QString &currentText, bool picksSticker,
                           std::function<void(const QString &emoji)> onPick, UserDefaults &defaults,
                           const EmojiStickerCatalog &catalog, QWidget *parent = nullptr);

    bool picksSticker() const { return m_picksSticker; }
    EmojiStickerCategory selectedCategory() const { return m_selectedCategory; }
    QString selectedEmoji() const { return m_selectedEmoji; }
    bool isSearching() const;
    QList<EmojiStickerItem> displayedItems() const;
    // Which list the grid shows: "search:<trimmed text>" or "category:<raw value>". A change
    // starts the grid at the top.
    QString scrollIdentity() const;

    void selectCategory(EmojiStickerCategory category);

    QLabel *title() const { return m_title; }
    QAbstractButton *closeButton() const { return m_closeButton; }
    // None in emoji mode, where a blank placeholder keeps the header balanced.
    QAbstractButton *preferencesButton() const { return m_preferencesButton; }
    QAction *borderSwitch() const { return m_borderSwitch; }
    QAction *textWrappingSwitch() const { return m_textWrappingSwitch; }
    QLineEdit *searchField() const { return m_searchField; }
    QAbstractButton *clearButton() const { return m_clearButton; }
    QAbstractButton *categoryTab(EmojiStickerCategory category) const;
    EmojiStickerGrid *grid() const { return m_grid; }
    QScrollArea *gridScrollArea() const { return m_gridScrollArea; }
    QWidget *emptyState() const { return m_emptyState; }
    // The rounded card.
    QPainterPath paintedOutline() const override;

Q_SIGNALS:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    QLayout *buildHeader();
    QWidget *buildSearchRow();
    QLayout *buildCategoryBar();
    QWidget *buildEmptyState();
    void pick(const QString &emoji);
    void refreshContent();

    const EmojiStickerCatalog &m_catalog;
    UserDefaults &m_defaults;
    std::function<void(const QString &)> m_onPick;
    const bool m_picksSticker;
    EmojiStickerCategory m_selectedCategory = EmojiStickerCategory::smileys;
    QString m_selectedEmoji;
    QString m_shownIdentity;

    QLabel *m_title = nullptr;
    QAbstractButton *m_closeButton = nullptr;
    QAbstractButton *m_preferencesButton = nullptr;
    QAction *m_borderSwitch = nullptr;
    QAction *m_textWrappingSwitch = nullptr;
    QLineEdit *m_searchField = nullptr;
    QAbstractButton *m_clearButton = nullptr;
    QList<QAbstractButton *> m_categoryTabs;
    QStackedLayout *m_contentPages = nullptr;
    QScrollArea *m_gridScrollArea = nullptr;
    EmojiStickerGrid *m_grid = nullptr;
    QWidget *m_emptyState = nullptr;
};
