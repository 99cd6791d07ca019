#include "ui/Preferences.h"

#include "app/MosaicryApplication.h"
#include "qrv_tools/shell/GApplicationAddons.h"
#include "qrv_tools/widgets/GGlobalIgnoreList.h"
#include "qrv_tools/online/GUrlProvider.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/shell/MessageBoxes.h"
#include "qrv_tools/online/Metrics.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "qrv_tools/widgets/GColorButton.h"
#include "qrv_tools/widgets/GFilePathEdit.h"
#include "qrv_tools/widgets/GLineEdit.h"
#include "qrv_tools/widgets/GScrollingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

struct Preferences::Form
{
    QTabWidget *tabWidget = nullptr;
    QPushButton *okButton = nullptr;
    GDirectoryEdit *exporterDirectory = nullptr;
    GColorButton *gridColor1 = nullptr;
    GColorButton *gridColor2 = nullptr;
    QComboBox *languageComboBox = nullptr;
    QCheckBox *publishAutoClose = nullptr;
    QPushButton *resetIgnoredWarnings = nullptr;
    QPushButton *resetSavedDefaultValues = nullptr;
    QPushButton *resetAllSettings = nullptr;
    QCheckBox *autoUpdatesCheckBox = nullptr;
    QCheckBox *includeBetaUpdatesCheckBox = nullptr;
    QLabel *trackingDescriptionLabel = nullptr;
    QCheckBox *sendStatisticsCheckBox = nullptr;
};

namespace {

template<typename T>
T *preferencesNamed(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel *preferencesHeading(const QString &text, const char *name)
{
    auto *label = preferencesNamed(new QLabel(text), name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A bold heading with its rows indented below it.
QWidget *preferencesSection(QLabel *heading, QLayout *content)
{
    auto *section = new QWidget;
    auto *layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(heading);
    auto *indented = new QHBoxLayout;
    indented->addSpacing(20);
    indented->addLayout(content);
    layout->addLayout(indented);
    return section;
}

void preferencesColorButton(GColorButton *button, uint argb)
{
    button->setMinimumSize(30, 20);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setColor(QColor::fromRgba(argb));
}

bool statisticsOptedIn()
{
    if (const Metrics *metrics = Metrics::instance())
        return metrics->isEnabled();
    return GlobalSettings().sendStatisticsEnabled();
}

} // namespace

Preferences::Preferences(QWidget *parent)
    : QDialog(parent)
    , mForm(new Form)
{
    buildForm();

    GlobalSettings settings;
    mForm->trackingDescriptionLabel->setText(dataCollectionText(settings.statisticsUuid()));
    mForm->autoUpdatesCheckBox->setChecked(settings.autoUpdatesEnabled());
    mForm->includeBetaUpdatesCheckBox->setChecked(settings.enableBetaUpdates());
    mForm->sendStatisticsCheckBox->setChecked(statisticsOptedIn());
    mForm->exporterDirectory->lineEdit()->setText(settings.customExporterPath());
    mForm->publishAutoClose->setChecked(settings.publishAutoClose());
    preferencesColorButton(mForm->gridColor1, settings.gridColor1());
    preferencesColorButton(mForm->gridColor2, settings.gridColor2());
    fillLanguages(settings.uiLanguage());

    QMetaObject::connectSlotsByName(this);
}

Preferences::~Preferences()
{
    delete mForm;
}

QString Preferences::dataCollectionText(const QString &statisticsUuid)
{
    QString text = Metrics::consentText(false);
    const auto appendParagraph = [&text](const QString &html) {
        const int end = text.lastIndexOf(QLatin1String("</body>"), -1, Qt::CaseInsensitive);
        text.insert(end < 0 ? text.size() : end, QStringLiteral("<p>") + html + QStringLiteral("</p>"));
    };
    // The two requests that go out whatever the statistics choice is.
    appendParagraph(tr("Sent whether or not data collection is enabled, without any identifier: the update check "
                       "sends the program version, whether beta updates are wanted, the operating system and its "
                       "version and the interface language; the help items from our web site are fetched with the "
                       "program version, the data format (only for formats that ship with the program), the "
                       "interface language and the feed version."));
    appendParagraph(tr("Your random user identifier: %1")
                        .arg(statisticsUuid.isEmpty() ? //: Shown instead of the user identifier when none has been made
                                                        tr("none yet")
                                                      : statisticsUuid.toHtmlEscaped()));
    appendParagraph(QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(applicationUrlProvider()->redirectUrl(QStringLiteral("privacy")).toString().toHtmlEscaped(),
                             tr("Privacy policy")));
    return text;
}

void Preferences::buildForm()
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowTitle(tr("Preferences"));
    resize(570, 544);

    Form &f = *mForm;
    f.tabWidget = preferencesNamed(new QTabWidget(this), "tabWidget");

    // Settings
    auto *tab = preferencesNamed(new QWidget, "tab");
    auto *tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(10, 10, 10, 10);
    tabLayout->setSpacing(30);

    auto *extensions = new QVBoxLayout;
    extensions->setSpacing(10);
    auto *explanation = preferencesNamed(
        new QLabel(tr("Support your own data format by adding a custom exporter.") + QLatin1Char('\n')
                   + tr("Please restart Mosaicry after changing the exporter directory.")),
        "label_7");
    explanation->setTextFormat(Qt::PlainText);
    extensions->addWidget(explanation);
    auto *directoryRow = new QHBoxLayout;
    directoryRow->addWidget(preferencesNamed(new QLabel(tr("Custom exporter directory:")), "label_6"));
    f.exporterDirectory = preferencesNamed(new GDirectoryEdit, "exporterDirectory");
    f.exporterDirectory->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    directoryRow->addWidget(f.exporterDirectory);
    extensions->addLayout(directoryRow);
    //: Heading of the section about custom exporters
    tabLayout->addWidget(preferencesSection(preferencesHeading(tr("Extensions"), "label_15"), extensions));

    auto *userInterface = new QVBoxLayout;
    userInterface->setSpacing(10);
    auto *colorRow = new QHBoxLayout;
    auto *colorLabel = preferencesNamed(new QLabel(tr("Grid colors:")), "label_5");
    colorLabel->setMinimumWidth(80);
    colorRow->addWidget(colorLabel);
    f.gridColor1 = preferencesNamed(new GColorButton, "gridColor1");
    f.gridColor2 = preferencesNamed(new GColorButton, "gridColor2");
    colorRow->addWidget(f.gridColor1);
    colorRow->addWidget(f.gridColor2);
    colorRow->addStretch();
    userInterface->addLayout(colorRow);
    auto *languageRow = new QHBoxLayout;
    auto *languageLabel = preferencesNamed(new QLabel(tr("Language:")), "label_16");
    languageLabel->setMinimumWidth(80);
    languageRow->addWidget(languageLabel);
    f.languageComboBox = preferencesNamed(new QComboBox, "languageComboBox");
    f.languageComboBox->setMinimumWidth(150);
    languageRow->addWidget(f.languageComboBox);
    languageRow->addWidget(preferencesNamed(new QLabel(tr("(Mosaicry restart required)")), "label_20"));
    languageRow->addStretch();
    userInterface->addLayout(languageRow);
    f.publishAutoClose = preferencesNamed(new QCheckBox(tr("Automatically close publish dialog")), "publishAutoClose");
    userInterface->addWidget(f.publishAutoClose);
    tabLayout->addWidget(preferencesSection(preferencesHeading(tr("User interface"), "label_18"), userInterface));

    auto *resets = new QGridLayout;
    resets->setHorizontalSpacing(20);
    resets->setVerticalSpacing(6);
    const struct
    {
        const char *labelName;
        QString text;
        const char *buttonName;
        QPushButton **button;
        int minimumWidth;
    } resetRows[] = {
        {"label_19", tr("Ignored global warnings:"), "resetIgnoredWarnings", &f.resetIgnoredWarnings, 0},
        {"label_12", tr("Sprite sheet default settings:"), "resetSavedDefaultValues", &f.resetSavedDefaultValues, 150},
        {"label_14", tr("All application settings:"), "resetAllSettings", &f.resetAllSettings, 150},
    };
    int row = 0;
    for (const auto &entry : resetRows) {
        auto *label = preferencesNamed(new QLabel(entry.text), entry.labelName);
        label->setMinimumWidth(entry.minimumWidth);
        //: Button: resets what the label beside it names
        *entry.button = preferencesNamed(new QPushButton(tr("Reset")), entry.buttonName);
        (*entry.button)->setAutoDefault(false);
        resets->addWidget(label, row, 0);
        resets->addWidget(*entry.button, row, 1);
        ++row;
    }
    resets->setColumnStretch(2, 1);
    auto *resetHeading = preferencesHeading(tr("Reset configuration"), "label_13");
    resetHeading->setMinimumWidth(150);
    tabLayout->addWidget(preferencesSection(resetHeading, resets));
    tabLayout->addStretch();
    // On a small screen at a large scale the pages scroll; "Ok" stays below them.
    f.tabWidget->addTab(new GScrollingPage(tab), tr("Settings"));

    // Updates & Privacy
    auto *tab2 = preferencesNamed(new QWidget, "tab_2");
    auto *tab2Layout = new QVBoxLayout(tab2);
    tab2Layout->setSpacing(30);
    auto *updates = new QVBoxLayout;
    updates->setSpacing(6);
    auto *updatesHeading = preferencesNamed(new QLabel(tr("<b>Mosaicry updates</b>")), "label_17");
    updatesHeading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    updates->addWidget(updatesHeading);
    f.autoUpdatesCheckBox = preferencesNamed(new QCheckBox(tr("Automatically check for updates")), "autoUpdatesCheckBox");
    f.includeBetaUpdatesCheckBox = preferencesNamed(
        new QCheckBox(tr("Include beta updates (always enabled for beta versions)")), "includeBetaUpdatesCheckBox");
    updates->addWidget(f.autoUpdatesCheckBox);
    updates->addWidget(f.includeBetaUpdatesCheckBox);
    tab2Layout->addLayout(updates);
    auto *privacy = new QVBoxLayout;
    privacy->setSpacing(6);
    f.trackingDescriptionLabel = preferencesNamed(new QLabel, "trackingDescriptionLabel");
    f.trackingDescriptionLabel->setWordWrap(true);
    f.trackingDescriptionLabel->setTextFormat(Qt::RichText);
    f.trackingDescriptionLabel->setOpenExternalLinks(true);
    f.sendStatisticsCheckBox = preferencesNamed(new QCheckBox(tr("Enable data collection")), "sendStatisticsCheckBox");
    f.trackingDescriptionLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The consent text lists every value sent, which is longer than the tab: it scrolls.
    auto *consentScroll = preferencesNamed(new QScrollArea, "trackingDescriptionScrollArea");
    consentScroll->setWidgetResizable(true);
    consentScroll->setFrameShape(QFrame::NoFrame);
    consentScroll->setWidget(f.trackingDescriptionLabel);
    privacy->addWidget(consentScroll, 1);
    privacy->addWidget(f.sendStatisticsCheckBox);
    tab2Layout->addLayout(privacy, 1);
    f.tabWidget->addTab(new GScrollingPage(tab2), tr("Updates && Privacy"));
    f.tabWidget->setCurrentIndex(0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(f.tabWidget, 100);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    f.okButton = preferencesNamed(new QPushButton(tr("Ok")), "okButton");
    f.okButton->setMinimumWidth(100);
    f.okButton->setDefault(true);
    buttons->addWidget(f.okButton);
    layout->addLayout(buttons);

    QWidget::setTabOrder(f.exporterDirectory, f.gridColor1);
    QWidget::setTabOrder(f.gridColor1, f.gridColor2);
    QWidget::setTabOrder(f.gridColor2, f.autoUpdatesCheckBox);
    QWidget::setTabOrder(f.autoUpdatesCheckBox, f.includeBetaUpdatesCheckBox);
    QWidget::setTabOrder(f.includeBetaUpdatesCheckBox, f.sendStatisticsCheckBox);
    QWidget::setTabOrder(f.sendStatisticsCheckBox, f.okButton);
    QWidget::setTabOrder(f.okButton, f.tabWidget);
}

void Preferences::fillLanguages(const QString &storedLanguage)
{
    QComboBox *box = mForm->languageComboBox;
    //: First entry of the language list: use the language of the operating system
    box->addItem(tr("System language"), QString());
    const char *const languages[][2] = {
        {"English", "en"},        {"Deutsch", "de"},
        {"Español", "es"},        {"Français", "fr"},
        {"Italiano", "it"},       {"日本語", "ja"},
        {"한국어", "ko"},         {"Nederlands", "nl"},
        {"Polski", "pl"},         {"Português (Brasil)", "pt_BR"},
        {"中文 (简体)", "zh_CN"}, {"繁體中文", "zh_TW"},
    };
    for (const auto &language : languages)
        box->addItem(QString::fromUtf8(language[0]), QString::fromLatin1(language[1]));
    QString code = storedLanguage;
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    int selected = 0;
    for (int i = 1; !code.isEmpty() && i < box->count(); ++i) {
        if (box->itemData(i).toString() == code)
            selected = i;
    }
    box->setCurrentIndex(selected);
}

void Preferences::on_autoUpdatesCheckBox_clicked(bool checked)
{
    GlobalSettings().setAutoUpdatesEnabled(checked);
}

void Preferences::on_includeBetaUpdatesCheckBox_clicked(bool checked)
{
    GlobalSettings().setEnableBetaUpdates(checked);
}

void Preferences::on_sendStatisticsCheckBox_clicked(bool checked)
{
    if (Metrics *metrics = Metrics::instance())
        metrics->setEnabled(checked);
    else
        GlobalSettings().setSendStatisticsEnabled(checked);
}

void Preferences::on_publishAutoClose_clicked(bool checked)
{
    GlobalSettings().setPublishAutoClose(checked);
}

void Preferences::on_languageComboBox_activated(int index)
{
    const QString code = mForm->languageComboBox->itemData(index).toString();
    GlobalSettings().setUiLanguage(code);
    TranslationManager::instance().setLanguage(code);
    showInformationMessage(tr("Language changed"), tr("Please restart the application to apply the new language."));
}

void Preferences::on_okButton_clicked()
{
    GlobalSettings settings;
    settings.setGridColor1(mForm->gridColor1->color().rgba() | 0xFF000000u);
    settings.setGridColor2(mForm->gridColor2->color().rgba() | 0xFF000000u);
    settings.setCustomExporterPath(mForm->exporterDirectory->lineEdit()->text());
    accept();
}

void Preferences::on_resetIgnoredWarnings_clicked()
{
    GGlobalIgnoreList::instance()->clear();
}

void Preferences::on_resetSavedDefaultValues_clicked()
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Reset saved defaults?"),
        tr("Do you really want to reset your saved default values to factory settings?"),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    GlobalSettings settings;
    settings.remove(QStringLiteral("defaultSettings"));
    settings.remove(QStringLiteral("recentFileList"));
    GGlobalIgnoreList::instance()->clear();
}

void Preferences::on_resetAllSettings_clicked()
{
    const QMessageBox::StandardButton answer = QMessageBox::critical(
        this, tr("Reset all settings?"),
        tr("Do you want to reset Mosaicry?") + QStringLiteral("<br>")
            + tr("Mosaicry will be closed, and all your unsaved changes will be lost!"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    accept();
    MosaicryApplication *application = MosaicryApplication::instance();
    if (!application)
        return;
    application->requestSettingsReset();
    QTimer::singleShot(0, application, [application] { application->closeAllWindowsAndQuit(); });
}
