#pragma once
// Asks for the content-protection key of a protected pvr.ccz file that could not be read. The
// dialog only collects the text; its owner reads the file with it and remembers the key as the
// last one used only once a file was read with it, so a mistyped key is never stored.

#include <QDialog>
#include <QString>

class GHexLineEdit;
class QDialogButtonBox;
class QLabel;
class QPushButton;

class KeyRequestDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KeyRequestDialog(QWidget *parent);
    ~KeyRequestDialog() override;

    // The field's text without surrounding blanks, in lower case. Stores nothing.
    QString key() const;
    // Stores key as "lastContentProtectionKeyUsed": for the owner, after a successful read.
    static void rememberKey(const QString &key);

    GHexLineEdit *keyEdit() const { return mKey; }

private slots:
    void on_useGlobalKey_clicked();

private:
    QLabel *mLabel = nullptr;
    GHexLineEdit *mKey = nullptr;
    QPushButton *mUseGlobalKey = nullptr;
    QDialogButtonBox *mButtonBox = nullptr;
};
