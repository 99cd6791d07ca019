#pragma once
// Shows one help item: its message with links, a button per solution and, except for errors, a
// close button offering the item's ignore choices. A box only ever hides itself; the help zone
// that owns it decides what becomes of hidden boxes and ignored ids. The work behind a menu choice
// or a solution runs from a queued call, once the click is handled and the box is hidden.

#include "qrv_tools/online/GHelpItem.h"

#include <QFrame>

class IProjectIgnoreList;
class QButtonGroup;
class GHelpBoxLayout;
class QLabel;
class QPushButton;

class GHelpBox : public QFrame
{
    Q_OBJECT
public:
    // projectIgnoreList is not owned and may be null. Reports the item as displayed to the usage
    // statistics the first time a box for its id is built on this installation.
    GHelpBox(const GHelpItem &item, IProjectIgnoreList *projectIgnoreList, QWidget *parent = nullptr);
    ~GHelpBox() override;

    const GHelpItem &item() const { return mItem; }
    // No box asks for more width than this: its message at the narrowest beside the close
    // button, with the solutions below.
    static int largestMinimumWidth();

signals:
    void solutionTriggered(const QString &id, int index);
    // how: "global", "project" or "later".
    void dismissed(const QString &id, const QString &how);
    void urlClicked(const QString &id, const QString &url);

public slots:
    void ignoreInProject();
    void ignoreGlobally();
    void remindMeLater();
    void solutionButtonClicked(int id);
    void closeClicked();
    void linkActivated(const QString &url);

private:
    QLabel *createLabel();
    void createSolutionButtons();
    void createCloseButton();
    void popUpChoices(const QString &firstText, const char *firstSlot, const QString &secondText, const char *secondSlot);

    GHelpItem mItem;
    IProjectIgnoreList *mProjectIgnoreList = nullptr;
    QButtonGroup *mSolutionGroup = nullptr;
    GHelpBoxLayout *mLayout = nullptr;
};
