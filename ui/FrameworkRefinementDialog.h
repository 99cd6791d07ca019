#pragma once
// Asks, after a generic data format was picked, whether a framework with a better matching
// exporter is meant, and answers that exporter's id instead.

#include <QDialog>
#include <QString>
#include <QStringList>

class QPushButton;

class FrameworkRefinementDialog : public QDialog
{
    Q_OBJECT
public:
    // Any id without refinements comes back at once, without a dialog.
    static QString refine(QWidget *parent, const QString &format);

    void setOptions(const QStringList &ids, const QStringList &names);
    void setCurrent(const QString &id, const QString &keepName);
    QString selection() const { return mSelection; }

private:
    explicit FrameworkRefinementDialog(QWidget *parent);

    QPushButton *mFrameworkButtons[3] = {};
    QPushButton *mSkipButton = nullptr;
    QString mSelection;
};
