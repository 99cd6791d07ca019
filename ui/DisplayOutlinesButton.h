#pragma once
// The "Display outlines" switch of the status bar: one check box whose state the sheet scene
// follows (polygon overlays and the statistics line).

#include <QWidget>

class QCheckBox;

class DisplayOutlinesButton : public QWidget
{
    Q_OBJECT
public:
    explicit DisplayOutlinesButton(QWidget *parent = nullptr);
    ~DisplayOutlinesButton() override;

    // Emits toggled only when the state changes.
    void setChecked(bool checked);
    bool isChecked() const;
    QCheckBox *checkBox() const { return mCheckBox; }

signals:
    void toggled(bool value);

private:
    QCheckBox *mCheckBox;
};
