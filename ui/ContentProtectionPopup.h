#pragma once
// The project's content-protection key: the 128-bit key with which pvr.ccz sheets are partly
// enciphered. The dialog edits the project's ContentProtection record directly (no copy), makes
// new random keys, clears the key, and trades it with the user's global key. Keys are secrets:
// they reach the application settings only through GlobalSettings' secret setters.

#include <QDialog>
#include <QSharedPointer>
#include <QString>

class ContentProtection;
class GHexLineEdit;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class Settings;

class ContentProtectionPopup : public QDialog
{
    Q_OBJECT
public:
    ContentProtectionPopup(QWidget *parent, const QSharedPointer<Settings> &settings);
    ~ContentProtectionPopup() override;

    // 32 lower-case hexadecimal digits from the system's secure random source: a key that
    // protects content must not be guessable from the start time.
    static QString randomKey();

    GHexLineEdit *keyEdit() const { return mKey; }

private slots:
    void createNewKeyClicked();
    void disableKeyClicked();
    void saveGlobalClicked();
    void useGlobalClicked();
    void dialogClosed();
    void updateKeyField();

private:
    QSharedPointer<ContentProtection> mContentProtection;
    QLabel *mDescriptionLabel = nullptr;
    GHexLineEdit *mKey = nullptr;
    QPushButton *mCreateNewKey = nullptr;
    QPushButton *mDisableKey = nullptr;
    QPushButton *mSaveGlobal = nullptr;
    QPushButton *mUseGlobal = nullptr;
    QDialogButtonBox *mButtonBox = nullptr;
};
