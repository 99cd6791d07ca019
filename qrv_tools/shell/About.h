#pragma once
// The About box: the product picture as background, the version printed on it and the credits
// in a small browser. Fixed at 600 x 370, or smaller as a whole where the screen leaves no
// room for that 10 px inside it.

#include <QDialog>
#include <QPixmap>

#include <memory>

class QLabel;
class QTextBrowser;

class About : public QDialog
{
    Q_OBJECT
public:
    explicit About(QWidget *parent);
    ~About() override;

    // x of the version label for an application name (470 when the name is unknown).
    static int versionLabelX(const QString &applicationName);
    // The words painted onto the picture, in the interface's language: the tagline under the
    // program's name and the word before the version number.
    static QStringList paintedTexts();
    // The whole box at its size, or smaller to fit room; showing it fits it to the room its
    // screen leaves.
    void fitInto(const QSize &room);
    double scale() const { return mScale; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Form
    {
        QTextBrowser *textBrowser = nullptr;
        QLabel *label = nullptr;
    };
    std::unique_ptr<Form> mForm;
    QPixmap mPicture;
    double mScale = 1;
};
