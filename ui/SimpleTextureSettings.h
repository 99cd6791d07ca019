#pragma once
// The simple settings panel of the sheet editor: the few choices most projects need, with a
// switch to the advanced side bar.

#include <QWidget>

class UiProjectController;

class SimpleTextureSettings : public QWidget
{
    Q_OBJECT
public:
    SimpleTextureSettings(QWidget *parent, UiProjectController *controller);
    ~SimpleTextureSettings() override;

signals:
    void showAdvancedSettings();

private:
    UiProjectController *mController;
};
