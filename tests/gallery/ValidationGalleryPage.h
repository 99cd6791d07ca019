#pragma once
// The validation page of the widget-kit gallery: validating fields in each state, a side bar
// with one section collapsed, a running spinner and the small buttons. Shared by the offscreen
// test that checks the states and the program that photographs the page on a real display.

#include <QObject>
#include <QStringList>

#include "qrv_tools/widgets/GValidationState.h"

class GColorButton;
class GImageButton;
class GLineEdit;
class GSideBar;
class GSpinner;
class GTextButton;
class QWidget;

// Stands in for a project's settings object: a bound name and the file's own ignore list.
class GalleryDocument : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString spriteName READ spriteName WRITE setSpriteName NOTIFY spriteNameChanged)
    Q_PROPERTY(QStringList ignoredWarnings READ ignoredWarnings WRITE setIgnoredWarnings)
public:
    QString spriteName() const { return mSpriteName; }
    void setSpriteName(const QString &name);
    QStringList ignoredWarnings() const { return mIgnored; }
    void setIgnoredWarnings(const QStringList &ids) { mIgnored = ids; }
    // The one-click fix offered beside the error.
    void replaceSpaces(const QString &with, int unused);

    QList<GValidationState> validateSpriteName(QWidget *sender, QString text);
    QList<GValidationState> validateWithWarning(QWidget *sender, QString text);
    QList<GValidationState> validateLength(QWidget *sender, QString text);

signals:
    void spriteNameChanged(const QString &name);

private:
    QString mSpriteName;
    QStringList mIgnored;
};

struct ValidationGalleryPage
{
    QWidget *page = nullptr;
    GalleryDocument *document = nullptr;
    GLineEdit *valid = nullptr;
    GLineEdit *warning = nullptr;
    GLineEdit *invalid = nullptr;
    GLineEdit *initial = nullptr;
    GLineEdit *disabled = nullptr;
    GSideBar *sideBar = nullptr;
    GSpinner *spinner = nullptr;
    GTextButton *link = nullptr;
    GImageButton *imageButton = nullptr;
    GColorButton *colorButton = nullptr;
};

ValidationGalleryPage buildValidationGalleryPage(QWidget *parent);
