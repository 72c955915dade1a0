#pragma once

#include <QtWidgets/QWidget>

class CodeHeaderButton;
class QColor;
class QLabel;
class QLineEdit;
struct EditorColorTokens;

// The block editor's header: the block's icon, its title (an editable field for a text block,
// "Edit Code Block" for a code block) over the subtitle, then Cancel and Save.
class CodeBlockExpandedHeader final : public QWidget
{
    Q_OBJECT

public:
    CodeBlockExpandedHeader(bool textBlock, QWidget *parent = nullptr);

    // A text block's title field; none for a code block.
    QLineEdit *titleField() const { return m_titleField; }
    QLabel *heading() const { return m_heading; }
    QLabel *subtitle() const { return m_subtitle; }
    CodeHeaderButton *cancelButton() const { return m_cancel; }
    CodeHeaderButton *saveButton() const { return m_save; }

    void applyColors(const EditorColorTokens &tokens, const QColor &themeText);

private:
    class BlockIcon;

    BlockIcon *m_icon;
    QLineEdit *m_titleField = nullptr;
    QLabel *m_heading = nullptr;
    QLabel *m_subtitle;
    CodeHeaderButton *m_cancel;
    CodeHeaderButton *m_save;
};
