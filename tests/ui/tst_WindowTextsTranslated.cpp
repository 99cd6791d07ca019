// Every text that the project window and the dialogs it opens show, in every language the program
// offers, comes from the catalogues, apart from names that read the same in every language
// (products, data formats, files, units). A translator over the program's catalogues hands out each
// translation they hold between two marks, with its placeholders outside them; whatever a window
// then shows outside the marks never went through a catalogue. The hints that name a kind of file
// must read as sentences of their language, not as a label dropped into one.
#include "SpriteTreeFixture.h"
#include "UiTestSupport.h"
#include "WindowStates.h"
#include "common/TestUtils.h"

#include "exporters/DataExporterInfo.h"
#include "exporters/DataExporterRegistry.h"
#include "exporters/ExporterPropertyInfo.h"
#include "exporters/FileTypeInfo.h"
#include "hints/SettingsValidator.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/core/SharedConstants.h"
#include "qrv_tools/online/FeedbackDialog.h"
#include "qrv_tools/shell/About.h"
#include "qrv_tools/shell/DocumentType.h"
#include "qrv_tools/shell/GFrameworkSelector.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "qrv_tools/widgets/GColorButton.h"
#include "qrv_tools/widgets/GColorChooser.h"
#include "qrv_tools/widgets/GSideBar.h"
#include "qrv_tools/widgets/ZoomWidget.h"
#include "settings/AutoSDSettings.h"
#include "settings/SettingsReaderWriter.h"
#include "settings/TextureFormatQueries.h"
#include "splitter/TextureSplitterWindow.h"
#include "ui/AnimationPreviewer.h"
#include "ui/Preferences.h"
#include "ui/SpriteEditorGraphicsView.h"
#include "ui/SpriteSheetEditor.h"
#include "ui/StartupWidget.h"
#include "ui/TextureSettings.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QQuickItem>
#include <QRegularExpression>
#include <QResource>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

const QChar openMark(0xE000);
const QChar closeMark(0xE001);

// Answers from the language's three catalogues, product first, as the program installs them; a text
// it has no translation for falls through to English, unmarked.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const QString &language)
    {
        for (const char *pattern :
             {":/translations/%1.qm", ":/qrv_translations/%1.qm", ":/qrv_translations/qt_%1.qm"}) {
            auto catalogue = std::make_unique<QTranslator>();
            if (catalogue->load(QString::fromLatin1(pattern).arg(language)))
                mCatalogues.push_back(std::move(catalogue));
        }
    }
    int catalogueCount() const { return int(mCatalogues.size()); }

    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        // Not a text: the language's layout direction.
        if (qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0)
            return {};
        for (const auto &catalogue : mCatalogues) {
            const QString text = catalogue->translate(context, source, disambiguation, n);
            if (!text.isNull())
                return marked(text);
        }
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    // What fills a placeholder is judged on its own: the placeholders stay outside the marks.
    static QString marked(QString text)
    {
        static const QRegularExpression placeholder(QStringLiteral("(%(?:L?\\d{1,2}|n))"));
        text.replace(placeholder, QString(closeMark) + QStringLiteral("\\1") + openMark);
        return openMark + text + closeMark;
    }

    std::vector<std::unique_ptr<QTranslator>> mCatalogues;
};

struct ShownText
{
    QString where;
    QString text;
    const QWidget *widget = nullptr; // null for menu entries and the start screen's items
};

QString describe(const QObject *object)
{
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
}

void addText(QList<ShownText> &texts, const QString &where, const QString &text, const QWidget *widget = nullptr)
{
    if (!text.trimmed().isEmpty())
        texts.append({where, text, widget});
}

// The application's own commands are built with it, before a test picks its language; the program
// builds them once its catalogues are installed.
bool builtWithTheApplication(const QAction *action)
{
    auto *app = MosaicryApplication::instance();
    return action->parent() == app || (action->menu() && action->menu() == app->windowMenu());
}

void addMenuTexts(QList<ShownText> &texts, const QList<QAction *> &actions, int depth = 0,
                  const QString &where = QStringLiteral("menu entry"))
{
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible() || builtWithTheApplication(action))
            continue;
        addText(texts, where, action->text());
        if (action->menu() && depth < 3)
            addMenuTexts(texts, action->menu()->actions(), depth + 1, where);
    }
}

void addModelTexts(QList<ShownText> &texts, const QString &where, const QAbstractItemModel *model,
                   const QModelIndex &parent, int &budget)
{
    for (int row = 0; row < model->rowCount(parent) && budget > 0; ++row, --budget) {
        const QModelIndex index = model->index(row, 0, parent);
        addText(texts, where, index.data(Qt::DisplayRole).toString());
        addModelTexts(texts, where, model, index, budget);
    }
}

// The texts a visible widget shows, its tool tip included.
void addWidgetTexts(QList<ShownText> &texts, const QWidget *widget)
{
    const QString where = describe(widget);
    if (const auto *tool = qobject_cast<const QToolButton *>(widget);
        tool && tool->defaultAction() && builtWithTheApplication(tool->defaultAction()))
        return;
    addText(texts, where + QStringLiteral(" tool tip"), widget->toolTip(), widget);
    const bool inFileDialog = qobject_cast<const QFileDialog *>(widget->window()) != nullptr;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        addText(texts, where, label->text(), widget);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        addText(texts, where, button->text(), widget);
        // A drop-down button's entries show as soon as it is pressed.
        if (const auto *push = qobject_cast<const QPushButton *>(button); push && push->menu())
            addMenuTexts(texts, push->menu()->actions(), 0, where + QStringLiteral(" menu entry"));
    } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
        addText(texts, where, group->title(), widget);
    } else if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
        addText(texts, where, line->placeholderText(), widget);
    } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            addText(texts, where, combo->itemText(i), widget);
    } else if (const auto *spin = qobject_cast<const QSpinBox *>(widget)) {
        addText(texts, where, spin->prefix() + QLatin1Char(' ') + spin->suffix(), widget);
        addText(texts, where, spin->specialValueText(), widget);
    } else if (const auto *spin = qobject_cast<const QDoubleSpinBox *>(widget)) {
        addText(texts, where, spin->prefix() + QLatin1Char(' ') + spin->suffix(), widget);
        addText(texts, where, spin->specialValueText(), widget);
    } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            addText(texts, where, tabs->tabText(i), widget);
            addText(texts, where + QStringLiteral(" tool tip"), tabs->tabToolTip(i), widget);
        }
    } else if (const auto *edit = qobject_cast<const QTextEdit *>(widget)) {
        addText(texts, where, edit->placeholderText(), widget);
        if (edit->isReadOnly())
            addText(texts, where, edit->toPlainText(), widget);
    } else if (const auto *header = qobject_cast<const QHeaderView *>(widget)) {
        if (header->model())
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    addText(texts, where, header->model()->headerData(i, header->orientation()).toString(), widget);
    } else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        // A file dialog lists the user's files.
        int budget = 200;
        if (view->model() && !inFileDialog)
            addModelTexts(texts, where, view->model(), view->rootIndex(), budget);
    } else if (const auto *bar = qobject_cast<const QStatusBar *>(widget)) {
        addText(texts, where, bar->currentMessage(), widget);
    } else if (const auto *menuBar = qobject_cast<const QMenuBar *>(widget)) {
        addMenuTexts(texts, menuBar->actions());
    }
}

void addQuickTexts(QList<ShownText> &texts, QQuickItem *item)
{
    if (!item || !item->isVisible())
        return;
    const QVariant text = item->property("text");
    if (text.typeId() == QMetaType::QString)
        addText(texts, QStringLiteral("start screen item '%1'").arg(item->objectName()), text.toString());
    for (QQuickItem *child : item->childItems())
        addQuickTexts(texts, child);
}

QList<ShownText> shownTexts(QWidget *window)
{
    QList<ShownText> texts;
    // "[*]" stands where a changed document shows its mark.
    addText(texts, QStringLiteral("window title"), QString(window->windowTitle()).remove(QStringLiteral("[*]")),
            window);
    addWidgetTexts(texts, window);
    for (const QWidget *widget : window->findChildren<QWidget *>())
        if (widget->isVisible() && widget->window() == window)
            addWidgetTexts(texts, widget);
    // The start screen is a window of its own inside the project window.
    if (auto *project = qobject_cast<MainWindow *>(window))
        if (StartupWidget *start = project->sheetEditor()->startScreen();
            start && start->container() && start->container()->isVisible())
            addQuickTexts(texts, start->rootObject());
    return texts;
}

// The parts of a text outside every mark that hold a letter.
QStringList unmarkedParts(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    QStringList parts;
    QString part;
    int depth = 0;
    const auto flush = [&] {
        const QString trimmed = part.trimmed();
        if (std::any_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.isLetter(); }))
            parts << trimmed;
        part.clear();
    };
    for (const QChar c : std::as_const(text)) {
        if (c == openMark) {
            flush();
            ++depth;
        } else if (c == closeMark) {
            depth = qMax(0, depth - 1);
        } else if (depth == 0) {
            if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
                flush();
            else
                part += c;
        }
    }
    flush();
    return parts;
}

QString withoutMarks(QString text)
{
    text.remove(openMark);
    text.remove(closeMark);
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text.size() > 140 ? text.left(140) + QStringLiteral("...") : text;
}

QString plainText(const QByteArray &html)
{
    return QTextDocumentFragment::fromHtml(QString::fromUtf8(html)).toPlainText();
}

// A document kept once per language in a file, not in the catalogues, and the English one: the
// About text and the statistics consent. Shown in another language, none of its English paragraphs
// may show.
QString englishDocument(const ShownText &shown)
{
    if (!shown.widget)
        return {};
    const QString window = QString::fromLatin1(shown.widget->window()->metaObject()->className());
    const QString name = shown.widget->objectName();
    if (window == QLatin1String("About") && name == QLatin1String("textBrowser"))
        return plainText(QResource(QStringLiteral(":/about.html"), QLocale(QLocale::English)).uncompressedData());
    if (name == QLatin1String("trackingDescriptionLabel")) {
        QFile english(QStringLiteral(":/tracking.html"));
        return english.open(QIODevice::ReadOnly) ? plainText(english.readAll()) : QString();
    }
    return {};
}

// The statistics consent text has no Dutch version: a language without one shows the English text.
bool consentTextWithoutTranslation(const ShownText &shown)
{
    return shown.widget && shown.widget->objectName() == QLatin1String("trackingDescriptionLabel")
           && TranslationManager::instance().localizedFileName(QStringLiteral(":/tracking.html"))
                  == QLatin1String(":/tracking.html");
}

// Texts the program keeps as they are in every language: the product's, the engines', the data
// formats' and their options' and the file types' names, each language's own name in the language list, the About
// box's title, the animation preview's "Fit", the sheet splitter's status counts, file names,
// extensions and placeholders, numbers with their units, coordinate and key names.
bool keptAsItIs(const ShownText &shown, const QString &part)
{
    if (shown.where.contains(QLatin1String("'languageComboBox'")))
        return true;
    if (shown.where == QLatin1String("window title")
        && shown.text == QStringLiteral("About ") + QCoreApplication::applicationName())
        return true;
    // The animation preview's zoom reads "Fit" in every language, on its button and in its menu.
    if (shown.where.startsWith(QLatin1String("QPushButton 'zoomButton'")) && part == QLatin1String("Fit"))
        return true;
    static const QRegularExpression splitterCount(QStringLiteral("^\\d+ x \\d+, \\d+ sprites( selected)?$"));
    if (shown.widget && shown.widget->window()->inherits("TextureSplitterWindow")
        && splitterCount.match(part).hasMatch())
        return true;
    // Longest first, so that no shorter name takes a piece out of a longer one.
    static const auto longestFirst = [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    };
    static const std::set<QString, decltype(longestFirst)> names = [] {
        std::set<QString, decltype(longestFirst)> kept(longestFirst);
        // The engines the start screen offers by their names.
        for (const char *name : {"Mosaicry", "Unity", "Cocos", "Phaser", "PixiJS", "Godot"})
            kept.insert(QString::fromLatin1(name));
        for (const DataExporterInfo *format : DataExporterRegistry::instance()->sortedByName()) {
            kept.insert(format->displayName());
            kept.insert(format->plainDisplayName());
            // A format's own options read as its description gives them ("Legacy output").
            for (const ExporterPropertyInfo *option : format->properties()) {
                kept.insert(option->displayName());
                kept.insert(option->toolTip());
            }
        }
        for (const DocumentType *type : documentTypes().types())
            kept.insert(type->description());
        for (const QString &extension : DataExporterRegistry::dataFileExtensions())
            kept.insert(extension);
        const QMetaEnum formats = QMetaEnum::fromType<SettingsBaseEnums::TextureFormat>();
        for (int i = 0; i < formats.keyCount(); ++i)
            kept.insert(textureFormatExtensions(SettingsBaseEnums::TextureFormat(formats.value(i))));
        return kept;
    }();
    static const QRegularExpression keptTokens(QStringLiteral(
        "[\\w\\-.{}]*[/\\\\][^\\s\"“”„]*"                      // a path
        "|[\\w\\-{}]+(\\.[A-Za-z0-9{}]+)+"                     // a file name
        "|\\*\\.[\\w.]+|(?<!\\w)\\.[A-Za-z][A-Za-z0-9]*"       // a file type's pattern, an extension
        "|\\{\\w+\\}"                                          // a placeholder
        "|\\d+(?:[.,]\\d+)?(?:x\\d+|x(?!\\w)| ?(?:px|kB|KB|MB|GB|%))?"  // a number with its unit, a zoom factor
        "|^[xy]:$|\\b(?:Ctrl|Alt)\\b"));                       // coordinate and key names
    QString rest = part;
    for (const QString &name : names)
        if (rest.contains(name) && !name.isEmpty() && (name.size() > 3 || rest == name))
            rest.remove(name);
    rest.remove(keptTokens);
    return std::none_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); });
}

// What is wrong with how a hint's sentence names a kind of file: a blank between two words of
// Chinese or Japanese, or, where a language writes the kind in lower case and with an article or a
// case ending mid-sentence, the kind's label as it stands above its field ("le nom du Fichier de
// données", "Nazwa Plik danych"). German and Korean may show the label as it is.
QStringList compositionFaults(const QString &language, const QString &hint, const std::set<QString> &kindLabels)
{
    QString text = hint;
    text.remove(openMark);
    text.remove(closeMark);
    text = QTextDocumentFragment::fromHtml(text).toPlainText();
    QStringList faults;
    static const QRegularExpression blankBetweenCjk(
        QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}]\\s+[\\p{Han}\\p{Hiragana}\\p{Katakana}]"));
    const bool withoutBlanks = language == QLatin1String("ja") || language.startsWith(QLatin1String("zh"));
    if (withoutBlanks && text.contains(blankBetweenCjk))
        faults << QStringLiteral("a blank in \"%1\"").arg(blankBetweenCjk.match(text).captured());
    const bool lowerCaseMidSentence = !withoutBlanks && language != QLatin1String("de") && language != QLatin1String("ko");
    if (lowerCaseMidSentence)
        for (const QString &label : kindLabels)
            if (text.indexOf(label) > 0)
                faults << QStringLiteral("the label \"%1\" mid-sentence").arg(label);
    return faults;
}

// The labels of the kinds of file the program's formats write, and the texture file's, as shown.
std::set<QString> kindLabels()
{
    const auto shown = [](QString label) {
        label.remove(openMark);
        label.remove(closeMark);
        return label;
    };
    std::set<QString> labels{shown(SettingsValidator::tr("Texture file"))};
    for (const DataExporterInfo *format : DataExporterRegistry::instance()->sortedByName())
        for (const FileTypeInfo *kind : format->fileTypes())
            labels.insert(shown(kind->displayName()));
    return labels;
}

// The English texts the language's catalogues translate, in any context.
std::set<QString> translatedSources(const QString &language)
{
    std::set<QString> sources;
    for (const char *folder : {"app", "qrv_tools"}) {
        QFile file(
            testutils::sourcePath(QStringLiteral("%1/translations/%2.ts")).arg(QLatin1String(folder), language));
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")
                     && xml.attributes().value(QLatin1String("type")) != QLatin1String("unfinished"))
                sources.insert(source);
        }
    }
    return sources;
}

class WindowTextsTranslated : public ::testing::TestWithParam<const char *>
{
protected:
    static void SetUpTestSuite() { qputenv("QT_QUICK_BACKEND", "software"); }

    void SetUp() override
    {
        // The help-item feed asks a port nobody listens on instead of the web site.
        constants::setWebSiteAddressOverride(QStringLiteral("https://127.0.0.1:9"));
        TranslationManager &translations = TranslationManager::instance();
        translations.install(QCoreApplication::instance());
        previous = translations.language();
        translations.setLanguage(language());
        // Installed after the program's catalogues, it is asked first.
        marking = std::make_unique<MarkingTranslator>(language());
        ASSERT_EQ(marking->catalogueCount(), 3);
        QCoreApplication::installTranslator(marking.get());
        ASSERT_TRUE(QCoreApplication::translate("GApplication", "Open file").startsWith(openMark));
        lookedUpEarlier = translatedSources(language());
        ASSERT_TRUE(lookedUpEarlier.count(QStringLiteral("Open file")));
        rebuildFormatDescriptions();

        MosaicryApplication::instance()->openQueuedFiles();
        GlobalSettings().setLastExporter(QStringLiteral("spritesheet-only"));
        window = new MainWindow;
        window->newProject();
        window->show();
        uitest::settle();
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(marking.get());
        uitest::closeAllWindows();
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                top->close();
        uitest::settle();
        TranslationManager::instance().setLanguage(previous);
        rebuildFormatDescriptions();
    }

    // The program builds them once its catalogues are installed; their texts keep the language they
    // were built in.
    static void rebuildFormatDescriptions()
    {
        DataExporterRegistry::destroyInstance();
        DataExporterRegistry::instance();
    }

    static QString language() { return QString::fromLatin1(GetParam()); }

    void collect(const QString &state, QWidget *shown)
    {
        uitest::settle();
        for (const ShownText &text : shownTexts(shown)) {
            if (consentTextWithoutTranslation(text))
                continue;
            const QString english = englishDocument(text);
            for (const QString &part : unmarkedParts(text.text))
                if (english.isEmpty() ? !keptAsItIs(text, part) && !lookedUpEarlier.count(part)
                                      : english.contains(part))
                    findings.insert(QStringLiteral("%1: %2 shows \"%3\" in \"%4\"")
                                        .arg(state, text.where, part, withoutMarks(text.text)));
        }
        if (shown == window) {
            const std::set<QString> labels = kindLabels();
            for (GHelpBox *box : uitest::shownHelpBoxes(window))
                for (const QString &fault : compositionFaults(language(), box->item().text(), labels))
                    findings.insert(QStringLiteral("%1: the hint %2 has %3: \"%4\"")
                                        .arg(state, box->item().id(), fault, withoutMarks(box->item().text())));
        }
    }
    // With MOSAICRY_TEXT_SHOTS naming a folder, a picture of the widget as shown, to look at.
    static void keepPicture(QWidget *widget, const QString &name)
    {
        const QString folder = qEnvironmentVariable("MOSAICRY_TEXT_SHOTS");
        if (folder.isEmpty())
            return;
        uitest::settle();
        QDir().mkpath(folder);
        widget->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, name, language()));
    }

    // Words a widget paints itself, which no widget property shows.
    void collectPainted(const QString &state, const QString &where, const QStringList &painted)
    {
        for (const QString &text : painted)
            for (const QString &part : unmarkedParts(text))
                if (!keptAsItIs({where, text}, part) && !lookedUpEarlier.count(part))
                    findings.insert(
                        QStringLiteral("%1: %2 paints \"%3\" in \"%4\"").arg(state, where, part, withoutMarks(text)));
    }
    std::string report() const
    {
        QStringList lines{QStringLiteral("%1 text(s) outside the %2 catalogues:").arg(findings.size()).arg(language())};
        for (const QString &line : findings)
            lines << line;
        return lines.join(QLatin1Char('\n')).toStdString();
    }

    // Opens a modal dialog of type T with open(), which returns once it closes; inspect sees it
    // shown. False when it never showed.
    template <typename T> bool whileShown(const std::function<void()> &open, const std::function<void(T *)> &inspect)
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<T *>(top);
                if (!dialog || !dialog->isVisible() || seen)
                    continue;
                seen = true;
                poll.stop();
                inspect(dialog);
                dialog->reject();
                return;
            }
        });
        poll.start();
        open();
        poll.stop();
        return seen;
    }

    // A hint shown whose text holds the given piece.
    bool waitForHint(const QString &id, const QString &piece = QString())
    {
        const bool shown = QTest::qWaitFor(
            [this, id, piece] {
                for (GHelpBox *box : uitest::shownHelpBoxes(window))
                    if (box->item().id() == id && box->item().text().contains(piece))
                        return true;
                return false;
            },
            30000);
        uitest::settle();
        return shown;
    }

    uitest::SpriteProject project;
    std::unique_ptr<MarkingTranslator> marking;
    MainWindow *window = nullptr;
    QString previous;
    // Descriptions of properties and enumerations are built once per process, with their texts
    // translated then: in this test program perhaps in English, before a test chose its language.
    // The program builds them once its catalogues are installed. So a text shown in English that
    // the catalogues translate counts as translated; one they do not is a finding.
    std::set<QString> lookedUpEarlier;
    std::set<QString> findings;
};

// The states the window fit run photographs: the new project with its start screen, both settings
// pages, a LibGDX project with a data file of JSON's type, the packed sheet, the hints with the
// widest buttons and the sprite editor.
TEST_P(WindowTextsTranslated, projectWindowShowsOnlyTranslatedTexts)
{
    SpriteSheetEditor *editor = window->sheetEditor();
    editor->showSimpleSettings();
    collect(QStringLiteral("new project"), window);
    editor->showAdvancedSettings();
    for (GSideBarBox *box : editor->advancedSettings()->findChild<GSideBar *>()->boxes())
        box->setExpanded(true);
    collect(QStringLiteral("new project, advanced settings"), window);

    UiProjectController *controller = window->projectController();
    project.settings = controller->settings();
    editor->showSimpleSettings();
    controller->setDataFormat(QStringLiteral("babylonjs-array"), true);
    controller->addFilesToCurrentSheet(
        {project.image(QStringLiteral("hero.png")), project.image(QStringLiteral("coin.png"))});
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->mainStatusBar()->zoomWidget()->isVisible(); }, 30000));
    collect(QStringLiteral("with sprites"), window);
    editor->showAdvancedSettings();
    collect(QStringLiteral("with sprites, advanced settings"), window);
    editor->showSimpleSettings();
    controller->setDataFormat(QStringLiteral("json-array"), false);
    ASSERT_TRUE(waitForHint(QStringLiteral("usage-hint-json-framework-refinement")));
    collect(QStringLiteral("the Phaser hint"), window);
    editor->showAdvancedSettings();
    // From here on the settings alone change what shows; a packed sheet in between would rebuild
    // the hints while they are read.
    ASSERT_TRUE(uitest::stopBackgroundPacking(window));

    controller->setDataFormat(QStringLiteral("json-array"), false);
    controller->settings()->setDataFileNameOfType(QStringLiteral("data"), QStringLiteral("x/atlas.json"));
    controller->setDataFormat(QStringLiteral("libgdx"), false);
    ASSERT_TRUE(waitForHint(QStringLiteral("data-file-name-extension")));
    collect(QStringLiteral("LibGDX with a JSON data file"), window);
    controller->setDataFormat(QStringLiteral("spine"), false);
    ASSERT_TRUE(waitForHint(QStringLiteral("data-file-name-extension"), QStringLiteral("atlas.txt")));
    collect(QStringLiteral("Spine"), window);
    editor->showSimpleSettings();

    uitest::showTwoHints(window, project);
    ASSERT_TRUE(waitForHint(QStringLiteral("unity-pvr-flipping")));
    collect(QStringLiteral("two hints"), window);

    // The hints that name a kind of file and those whose buttons carry a size.
    controller->setDataFormat(QStringLiteral("cocos2d-x"), false);
    controller->setTextureFormat(SettingsBaseEnums::png);
    project.settings->autoSDSettings()->append(AutoSDSettingsPtr::create(nullptr));
    project.settings->setMultiPackMode(SettingsBaseEnums::MultiPackManual);
    project.settings->setTextureFileName(GFileName(project.path(QStringLiteral("out/sheet.png"))));
    for (const QString &kind : {QStringLiteral("data"), QStringLiteral("header"), QStringLiteral("source")})
        project.settings->setDataFileNameOfType(kind, project.path(QStringLiteral("out/%1.txt").arg(kind)));
    project.settings->algorithmSettings()->setSizeConstraints(AlgorithmSettingsEnums::POT);
    project.settings->setFixedTextureSize(QSize(300, 300));
    ASSERT_TRUE(waitForHint(QStringLiteral("multipack-needs-tag-in-data-file")));
    ASSERT_TRUE(waitForHint(QStringLiteral("variant-needs-tag-in-texture-file")));
    collect(QStringLiteral("file name and size hints"), window);

    uitest::showSpriteEditorWithEveryRow(window, project);
    collect(QStringLiteral("sprite editor"), window);
    EXPECT_TRUE(findings.empty()) << report();
}

// The dialogs the fit run opens: "Convert format", the Preferences with a colour chooser, "Send
// feedback", the sheet splitter, File > Open, the crash reporter and the question before a save
// over a project changed on disk.
TEST_P(WindowTextsTranslated, dialogsShowOnlyTranslatedTexts)
{
    EXPECT_TRUE(whileShown<GFrameworkSelector>(
        [this] { window->projectController()->chooseDataFormat(window, true); },
        [this](GFrameworkSelector *dialog) { collect(QStringLiteral("convert format"), dialog); }));
    auto *app = MosaicryApplication::instance();
    EXPECT_TRUE(whileShown<Preferences>(
        [app] { QMetaObject::invokeMethod(app, "showPreferences"); },
        [this](Preferences *dialog) {
            auto *tabs = dialog->findChild<QTabWidget *>();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                collect(QStringLiteral("preferences tab %1").arg(i + 1), dialog);
            }
            auto *swatch = dialog->findChild<GColorButton *>(QStringLiteral("gridColor1"));
            ASSERT_NE(swatch, nullptr);
            EXPECT_TRUE(whileShown<GColorChooser>(
                [swatch] { swatch->click(); },
                [this](GColorChooser *chooser) { collect(QStringLiteral("colour chooser"), chooser); }));
        }));
    EXPECT_TRUE(whileShown<FeedbackDialog>(
        [app] { QMetaObject::invokeMethod(app, "showFeedbackDialog"); },
        [this](FeedbackDialog *dialog) {
            auto *tabs = dialog->findChild<QTabWidget *>();
            tabs->setCurrentIndex(tabs->count() - 1);
            dialog->findChild<QLineEdit *>(QStringLiteral("feedbackMail"))->setText(QStringLiteral("me@example"));
            collect(QStringLiteral("send feedback, bug report"), dialog);
        }));
    EXPECT_TRUE(
        whileShown<QFileDialog>([app] { QMetaObject::invokeMethod(app, "openDocument"); },
                                [this](QFileDialog *dialog) { collect(QStringLiteral("file dialog"), dialog); }));
    EXPECT_TRUE(whileShown<FeedbackDialog>(
        [] {
            FeedbackDialog reporter(nullptr, {}, {}, QStringLiteral("Mosaicry 9.0.0 crashed: SIGSEGV at 0x0\n"));
            reporter.exec();
        },
        [this](FeedbackDialog *dialog) { collect(QStringLiteral("crash reporter"), dialog); }));

    QImage sheet(128, 64, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    for (int x : {8, 72})
        for (int y = 8; y < 56; ++y)
            for (int i = 0; i < 48; ++i)
                sheet.setPixelColor(x + i, y, QColor(200, 80, 40));
    ASSERT_TRUE(sheet.save(project.path(QStringLiteral("frames.png"))));
    QMetaObject::invokeMethod(window, "showTextureSplitter");
    TextureSplitterWindow *splitter = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *candidate = qobject_cast<TextureSplitterWindow *>(top); candidate && candidate->isVisible())
            splitter = candidate;
    ASSERT_NE(splitter, nullptr);
    ASSERT_TRUE(splitter->readDocument(project.path(QStringLiteral("frames.png"))));
    collect(QStringLiteral("splitter"), splitter);
    splitter->close();

    const QString path = project.path(QStringLiteral("p.mws"));
    ASSERT_TRUE(window->writeDocument(path));
    window->setCurrentFileName(path);
    {
        ProjectController other;
        QString warnings;
        SettingsReaderWriter::staticLoad(other.settings(), path, warnings);
        other.settings()->setShapePadding(7);
        SettingsReaderWriter::save(path, other.settings());
    }
    window->projectController()->settings()->setShapePadding(3);
    EXPECT_TRUE(whileShown<QMessageBox>(
        [this] { window->save(); },
        [this](QMessageBox *box) { collect(QStringLiteral("save over a change on disk"), box); }));
    EXPECT_TRUE(findings.empty()) << report();
}

TEST_P(WindowTextsTranslated, aboutBoxShowsOnlyTranslatedTexts)
{
    About about(nullptr);
    about.show();
    collect(QStringLiteral("about"), &about);
    collectPainted(QStringLiteral("about"), QStringLiteral("the About picture"), About::paintedTexts());
    keepPicture(&about, QStringLiteral("about"));
    EXPECT_TRUE(findings.empty()) << report();
}

// Preview Anims with its zoom and background menus, and the words the sprite editor paints over its
// pictures while no sprite is selected.
TEST_P(WindowTextsTranslated, animationPreviewAndSpriteEditorPicturesShowOnlyTranslatedTexts)
{
    auto *previewer = window->findChild<AnimationPreviewer *>();
    ASSERT_NE(previewer, nullptr);
    previewer->show();
    collect(QStringLiteral("animation preview"), previewer);
    keepPicture(previewer, QStringLiteral("animation-preview"));
    previewer->hide();
    collectPainted(QStringLiteral("sprite editor"), QStringLiteral("the sprite editor's pictures"),
                   SpriteEditorGraphicsView::hintTexts());
    if (!qEnvironmentVariableIsEmpty("MOSAICRY_TEXT_SHOTS")) {
        window->projectController()->setDataFormat(QStringLiteral("cocos2d-x"), false);
        SpriteEditorGraphicsView view(nullptr, window->projectController()->settings());
        QGraphicsScene empty;
        view.QGraphicsView::setScene(&empty);
        view.resize(900, 480);
        view.show();
        keepPicture(&view, QStringLiteral("sprite-editor-hints"));
    }
    EXPECT_TRUE(findings.empty()) << report();
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, WindowTextsTranslated,
                         ::testing::Values("de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt_BR", "zh_CN", "zh_TW"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
