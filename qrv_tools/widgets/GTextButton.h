#pragma once
// A flat button that paints only its text, optionally as a link (link colour, darker under the
// mouse, underlined under the mouse or with focus).

#include <QAbstractButton>

class GTextButton : public QAbstractButton
{
public:
    explicit GTextButton(QWidget *parent = nullptr);
    GTextButton(const QString &text, QWidget *parent = nullptr);
    ~GTextButton() override;

    void setText(const QString &text);
    void setAlignment(int flags);
    void setMargin(int margin);
    void setIndent(int indent);
    // There is no way back to the plain look.
    void setLinkStyle();
    bool linkStyle() const { return mLinkStyle; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int mAlignment = Qt::AlignCenter;
    bool mLinkStyle = false;
    int mMargin = 2;
    int mIndent = 0;
};
