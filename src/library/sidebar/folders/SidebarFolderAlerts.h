#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QMessageBox;
class QShortcut;
class QWidget;
class SidebarHost;

// The sidebar's two questions, "Delete folder?" while the library's folder awaiting deletion is
// set and "Combine folders?" while a merge is pending, each shown once per request as a
// window-modal box, and the Delete command on the selected folder.
class SidebarFolderAlerts final : public QObject
{
    Q_OBJECT

public:
    explicit SidebarFolderAlerts(SidebarHost &host, QObject *parent = nullptr);
    ~SidebarFolderAlerts() override;

    // After every render: shows the question a newly set request asks for.
    void sync();
    void deleteSelectedFolderCommand();
    // Delete and Backspace on `list` and its children run the Delete command; a focused name
    // field keeps both keys for itself.
    void installDeleteShortcut(QWidget &list);

private:
    void syncDeleteQuestion();
    void syncCombineQuestion();
    QMessageBox *openQuestion(const QString &title, const QString &message);
    void answerDeleteQuestion(bool confirmed);
    void answerCombineQuestion(bool confirmed);

    SidebarHost &m_host;
    // The open box and the request it asks about (a folder id, a merge request id).
    QPointer<QMessageBox> m_deleteBox;
    QString m_deleteAsked;
    QPointer<QMessageBox> m_combineBox;
    QString m_combineAsked;
};
