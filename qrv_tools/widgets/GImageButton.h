#pragma once
// A flat tool button that shows only its icon, lit under the mouse.

#include <QToolButton>

class GImageButton : public QToolButton
{
public:
    explicit GImageButton(const QIcon &icon, QWidget *parent = nullptr);
    ~GImageButton() override;
};
