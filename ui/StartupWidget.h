#pragma once
// The start screen of a new project, a Qt Quick scene shown inside the sheet editor: five
// framework tiles, the full format list and a "just sprite sheets" choice; it also takes drops.
// The scene comes from the program's embedded resources only.

#include <QPointer>
#include <QQuickView>
#include <QStringList>

class QWidget;

class StartupWidget : public QQuickView
{
    Q_OBJECT
public:
    StartupWidget();
    ~StartupWidget() override;

    QWidget *createContainer(QWidget *parent);
    QWidget *container() const { return mContainer; }
    void updateMinimumWidth();

signals:
    void setExporter(QString frameworkName, bool applyDefaults);
    void showFrameworkSelector();
    void addFiles(QStringList files);
    void hideWidget();

public slots:
    void connectToQml(QQuickView::Status status);
    void frameworkSelected(QString name);
    void spriteSheetOnlyClicked();
    void otherFrameworkSelected();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> mContainer;
};
