#pragma once
// Asks for the data format of a project (a new choice, or converting the current format) with
// the registered formats in popular, generic and all groups; a generic choice then goes
// through the refinement question.

#include <QObject>
#include <QSharedPointer>
#include <QString>

class GFrameworkSelector;
class QWidget;

class MosaicryFrameworkSelector : public QObject
{
    Q_OBJECT
public:
    MosaicryFrameworkSelector();
    ~MosaicryFrameworkSelector() override;

    // currentFormat empty: "Select format" (recommended settings always applied).
    int exec(QWidget *parent, const QString &currentFormat);
    QString selectedFormat() const { return mSelectedFormat; }
    bool applyRecommendedSettings() const { return mApplyRecommendedSettings; }

signals:
    void newProject(QString frameworkName);
    void cancel();

public slots:
    void finished(int result);

private:
    void buildDialog(QWidget *parent, const QString &currentFormat);

    QSharedPointer<GFrameworkSelector> mDialog;
    QString mSelectedFormat;
    bool mApplyRecommendedSettings = false;
};
