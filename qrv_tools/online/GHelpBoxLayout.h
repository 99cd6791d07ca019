#pragma once
// The layout of a help box: the message, the column of solution buttons and the close button
// side by side while the message keeps at least its minimum width beside the buttons. Narrower,
// the buttons move below the message, so the box never asks for more width than its message
// with the close button, or its widest button, needs. The message is expected to wrap its text
// (height for width).

#include <QLayout>

class GHelpBoxLayout : public QLayout
{
public:
    explicit GHelpBoxLayout(QWidget *parent);
    ~GHelpBoxLayout() override;

    void setMessage(QWidget *message);
    // Either may be left out.
    void setSolutions(QLayout *solutions);
    void setCloseButton(QWidget *closeButton);

    // Whether the given width puts the solutions below the message.
    bool stacksAt(int width) const;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    int gap() const;
    QSize solutionsSize() const;
    int closeWidth() const;
    // Width of the message beside the buttons, or above them when stacked, in a width w
    // without the margins.
    int messageWidth(int w, bool stacked) const;
    int messageHeight(int width) const;
    int stackedOverlap() const;
    int contentHeight(int w) const;

    QLayoutItem *mMessage = nullptr;
    QLayoutItem *mSolutions = nullptr;
    QLayoutItem *mClose = nullptr;
};
