#pragma once
// A message above a read-only list of entries and a row of buttons; each button closes the
// dialog with its own id as the result of exec().

#include <QButtonGroup>
#include <QDialog>
#include <QSize>

class QHBoxLayout;
class QIcon;
class QLabel;
class QListWidget;

class GListDialog : public QDialog
{
    Q_OBJECT
public:
    GListDialog(QWidget *parent, const QString &title, const QString &message);
    ~GListDialog() override;

    void addEntry(const QString &text);
    void addEntry(const QIcon &icon, const QString &text);
    // Buttons line up right-aligned in the order of addition.
    void addButton(const QString &text, int id);

    QListWidget *list() const { return mList; }
    QLabel *label() const { return mLabel; }

private slots:
    void buttonClicked(int id);

private:
    void fitToEntry(const QString &text);

    QLabel *mLabel = nullptr;
    QListWidget *mList = nullptr;
    QHBoxLayout *mButtonLayout = nullptr;
    QButtonGroup mButtonGroup;
    QSize mContentSize;
};
