#pragma once

#include <QtWidgets/QWidget>

class QAbstractButton;
class SidebarHost;

// The folders section's header: a hairline across the whole sidebar, the title "Folders" and
// the New Folder button ("library-new-folder").
class SidebarFoldersHeader final : public QWidget
{
    Q_OBJECT

public:
    explicit SidebarFoldersHeader(SidebarHost &host, QWidget *parent = nullptr);
    ~SidebarFoldersHeader() override;

    QAbstractButton *newFolderButton() const { return m_newFolder; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void measureRuleInsets();

    SidebarHost &m_host;
    QAbstractButton *m_newFolder;
};
