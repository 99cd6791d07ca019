#pragma once
// Two small trackers of what the user looks at in a main window: tooltips asked for in the
// sprite list, and which page the centre area shows (start page, framework selector, sheet,
// per-sprite editor), once per change.

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractItemView;
class QStackedWidget;
class QWidget;

class SpriteTreeTracker : public QObject
{
    Q_OBJECT
public:
    explicit SpriteTreeTracker(QAbstractItemView *treeView);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QAbstractItemView> mTreeView;
};

enum class CenterEditorPage { Start, Sheet, Other };
QString centerViewPageName(bool notEditor, CenterEditorPage editorPage, bool hasRecentFiles);

class CenterViewTracker : public QObject
{
    Q_OBJECT
public:
    CenterViewTracker(QStackedWidget *centerStack, QWidget *sheetEditor, QStackedWidget *editorStack,
                      QWidget *startPage, QWidget *sheetView, QObject *parent);

    QString currentPageName() const;

private:
    QObject *recentFilesWidget() const;
    void recordPageChange();

    QPointer<QStackedWidget> mCenterStack;
    QPointer<QWidget> mSheetEditor;
    QPointer<QStackedWidget> mEditorStack;
    QPointer<QWidget> mStartPage;
    QPointer<QWidget> mSheetView;
    QString mLastPage;
};
