#pragma once
// The main window's second centre page: the sprites selected in the sprite tree side by side
// with their pivot markers and nine-patch borders, and the sprite settings side bar beside them.
// While it shows, the status bar's zoom control drives its view.

#include <QWidget>

class PresentationModel;
class QSplitter;
class SpriteEditorGraphicsView;
class SpriteEditorScene;
class SpriteEditorSideBar;
class SplitterPaneFitter;
class StatusBar;

class SpriteEditor : public QWidget
{
public:
    // statusBar may be null (a window without one); neither it nor model is owned.
    SpriteEditor(QWidget *parent, PresentationModel *model, StatusBar *statusBar);
    ~SpriteEditor() override;

    // Called by the window right after it made this the current page, and when it leaves it.
    void activate();
    void deactivate();
    // "Back to sheet": the window shows the sheet again.
    void backToSheet();

    SpriteEditorGraphicsView *view() const { return mView; }
    SpriteEditorScene *scene() const { return mScene; }
    SpriteEditorSideBar *sideBar() const { return mSideBar; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PresentationModel *mModel;
    QSplitter *mSplitter;
    StatusBar *mStatusBar;
    SpriteEditorGraphicsView *mView;
    SpriteEditorScene *mScene;
    SpriteEditorSideBar *mSideBar;
    QWidget *mColumn = nullptr;
    // Gives the side bar the width its rows need, as far as the view can give way.
    SplitterPaneFitter *mSideBarFitter = nullptr;
};
