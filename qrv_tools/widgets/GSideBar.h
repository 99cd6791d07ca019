#pragma once
// The scrollable side bar of collapsible sections the settings panels are built from, the
// painted section title, the faded separator rule, and helpers that move and remove rows of a
// QGridLayout at run time. The side bar saves and restores which sections are expanded.
// User-interface thread only.

#include <QScrollArea>
#include <QWidget>

class GSettingsBase;
class GTextButton;
class QGridLayout;
class QHBoxLayout;
class QSplitter;
class QVBoxLayout;

class GExpandingTitle : public QWidget
{
    Q_OBJECT
public:
    // style 1 draws a line along the top edge too.
    GExpandingTitle(const QString &title, QWidget *parent, int style);

    void setCollapsible(bool collapsible) { mCollapsible = collapsible; }
    bool isCollapsible() const { return mCollapsible; }
    void setExpanded(bool expanded);
    bool isExpanded() const { return mExpanded; }
    GTextButton *button() const { return mButton; }

signals:
    void toggleExpanded(bool showContent);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onClicked();

    GTextButton *mButton;
    QHBoxLayout *mLayout;
    int mMargin = 10;
    bool mCollapsible = true;
    bool mExpanded = true;
    bool mHovered = false;
    int mStyle;
};

class GSideBarBox : public QWidget
{
public:
    GSideBarBox(const QString &title, QWidget *parent = nullptr, int style = 1);
    ~GSideBarBox() override;

    QWidget *contentWidget() const { return mContent; }
    QLayout *contentLayout() const;
    void setContentLayout(QLayout *layout);
    void setCollapsible(bool collapsible);
    bool isCollapsible() const;
    bool isExpanded() const;
    void setExpanded(bool expanded);
    // Resizes the section within the call; the content widget needs a layout.
    void setWidgetVisible(QWidget *widget, bool visible);
    GExpandingTitle *title() const { return mTitle; }

private:
    QVBoxLayout *mLayout;
    GExpandingTitle *mTitle;
    QWidget *mContent;
};

class GSideBar : public QScrollArea
{
    Q_OBJECT
public:
    explicit GSideBar(QWidget *parent = nullptr, bool withSplitter = false);
    ~GSideBar() override;

    void addWidget(GSideBarBox *box);
    void addBottomWidget(QWidget *widget);
    void addStretch();
    QSize minimumSizeHint() const override;

    // Keys: a section's object name + "-expanded"; the side bar's object name + "Splitter".
    void saveState(GSettingsBase &settings) const;
    void restoreState(GSettingsBase &settings);

    QList<GSideBarBox *> boxes() const { return mBoxes; }

protected:
    bool viewportEvent(QEvent *event) override;

private:
    QVBoxLayout *mLayout = nullptr;
    QSplitter *mSplitter = nullptr;
    QList<GSideBarBox *> mBoxes;
};

class GSeparatorWidget : public QWidget
{
public:
    explicit GSeparatorWidget(QWidget *parent = nullptr);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

namespace GridLayoutHelper {
// -1, -1 when the widget is not in the layout.
void widgetPosition(QGridLayout *layout, QWidget *widget, int *row, int *column);
// Afterwards rows row + 1 to row + count are empty.
void insertRows(QGridLayout *layout, int row, int count);
// Deletes every widget carrying the dynamic property and closes the gaps; the new row count.
int removeMarkedWidgets(QGridLayout *layout, const char *propertyName);
}
