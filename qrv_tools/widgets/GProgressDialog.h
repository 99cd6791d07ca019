#pragma once
// A label, a progress bar and a Cancel button. Cancel is only reported: the owner decides
// whether the work stops and when the dialog goes; neither Escape nor Cancel closes it.

#include <QDialog>

class QProgressBar;
class QPushButton;

class GProgressDialog : public QDialog
{
    Q_OBJECT
public:
    GProgressDialog(const QString &labelText, int minimum, int maximum, QWidget *parent = nullptr,
                    Qt::WindowFlags flags = Qt::WindowFlags());
    ~GProgressDialog() override;

    int minimum() const;
    int maximum() const;
    int value() const;
    void setCancelEnabled(bool enabled);
    void setCancelText(const QString &text);

    QProgressBar *progressBar() const { return mProgressBar; }
    QPushButton *cancelButton() const { return mCancelButton; }

signals:
    void cancelClicked();

public slots:
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValue(int progress);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QProgressBar *mProgressBar = nullptr;
    QPushButton *mCancelButton = nullptr;
};
