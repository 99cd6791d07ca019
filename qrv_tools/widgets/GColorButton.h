#pragma once
// A colour swatch that opens the colour dialog when clicked. Emits nothing: the owner reads
// color() when it applies its settings.

#include <QColor>
#include <QToolButton>

class GColorButton : public QToolButton
{
public:
    explicit GColorButton(QWidget *parent = nullptr);
    ~GColorButton() override;

    void setColor(const QColor &color);
    QColor color() const { return mColor; }
    // False when the user cancelled; the colour then stays.
    bool pickColor();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor mColor;
};
