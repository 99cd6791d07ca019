// The hints that name a kind of file read as sentences of their language: each catalogue names
// the kind the way its grammar wants after "the name of", so no label stands in a sentence as it
// stands above its field (capitalised, without article or case), and Chinese and Japanese put
// no blank between the kind and the words around it. Mid-sentence, a setting is named in lower
// case where the language writes common nouns so; Chinese and Japanese set a number off from the
// words around it by a blank on both sides or on neither. The catalogues' tool tips name each option
// of a drop-down by the words the drop-down shows.
#include "HintsTestSupport.h"
#include "common/TestUtils.h"

#include "hints/FileKindPhrase.h"
#include "hints/SettingsValidator.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>

#include <set>

using namespace hintstest;

namespace {

const char *const kSentenceLanguages[] = {"de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt_BR", "zh_CN", "zh_TW"};

// Languages whose sentences must not show a kind's label as it stands above its field: they write
// a common noun in lower case mid-sentence and put an article or a case ending before it.
bool labelMustNotStandInSentence(const QString &language)
{
    return !QStringList{QStringLiteral("de"), QStringLiteral("ko"), QStringLiteral("ja"), QStringLiteral("zh_CN"),
                        QStringLiteral("zh_TW")}
                .contains(language);
}

bool writesWithoutBlanks(const QString &language)
{
    return language == QLatin1String("ja") || language.startsWith(QLatin1String("zh"));
}

// The labels of settings that hints may name, in the label's own context.
const char *const kSettingLabels[][2] = {
    {"LayoutSettings", "Max size"},         {"LayoutSettings", "Fixed size"},
    {"LayoutSettings", "Size constraints"}, {"LayoutSettings", "Force squared"},
    {"LayoutSettings", "Scaling variants"}, {"LayoutSettings", "Scale mode"},
    {"LayoutSettings", "Sort by"},          {"LayoutSettings", "Align to grid"},
    {"LayoutSettings", "Allow rotation"},   {"LayoutSettings", "Detect identical sprites"},
    {"SpriteSettings", "Trim mode"},        {"SpriteSettings", "Trim margin"},
    {"SpriteSettings", "Border padding"},   {"SpriteSettings", "Shape padding"},
    {"SpriteSettings", "Common divisor"},   {"AdvancedSettings", "Texture format"},
    {"AdvancedSettings", "Pixel format"},   {"AdvancedSettings", "Content protection"},
    {"AdvancedSettings", "Transparency handling"}};

// A number between two words of Chinese or Japanese with a blank on one side only.
const QRegularExpression &unevenlySpacedNumber()
{
    // Letters only: the script classes take in the ideographic comma and full stop too.
    static const QString cjk = QStringLiteral("(?=\\p{L})[\\p{Han}\\p{Hiragana}\\p{Katakana}]");
    static const QString number = QStringLiteral("(?:\\d+(?:[.,]\\d+)*|%L?\\d+|%n)");
    static const QRegularExpression pattern(
        QStringLiteral("%1(?: %2(?=%1)|%2 (?=%1))").arg(cjk, number));
    return pattern;
}

struct CatalogueMessage
{
    QString context;
    QString source;
    QString translation;
};

// The finished messages of one of the program's catalogues ("app" or "qrv_tools").
QList<CatalogueMessage> catalogueMessages(const char *folder, const QString &language)
{
    QList<CatalogueMessage> messages;
    QFile file(testutils::sourcePath(QStringLiteral("%1/translations/%2.ts")).arg(QLatin1String(folder), language));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    CatalogueMessage message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            message.context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")
                 && xml.attributes().value(QLatin1String("type")) != QLatin1String("unfinished")) {
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!message.translation.isEmpty())
                messages << message;
        }
    }
    return messages;
}

QString plain(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

// A format of the user's own whose kind of file no catalogue knows.
class SentenceTestOwnFormat : public DataExporterInfo
{
public:
    SentenceTestOwnFormat() : DataExporterInfo(QStringLiteral("test-users-own"), QStringLiteral("Own"), QString())
    {
        addFileType(new FileTypeInfo(QStringLiteral("level"), QStringLiteral("Level file"), QStringLiteral("lvl"), {}));
    }
    QSharedPointer<DataExporter> createExporter() const override { return {}; }
};

class HintSentences : public IsolatedSettingsTest, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        IsolatedSettingsTest::SetUp();
        rebuildFormats();
        mEnglishLabels = knownLabels();
        ASSERT_TRUE(mCatalogue.load(QStringLiteral(":/translations/%1.qm").arg(language())));
        QCoreApplication::installTranslator(&mCatalogue);
        rebuildFormats();
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&mCatalogue);
        rebuildFormats();
        IsolatedSettingsTest::TearDown();
    }
    // The descriptions translate their labels when they are built.
    static void rebuildFormats()
    {
        DataExporterRegistry::destroyInstance();
        DataExporterRegistry::instance()->add(new SentenceTestOwnFormat);
    }
    static QString language() { return QString::fromLatin1(GetParam()); }

    // The file-name hints of one run with two scaling variants, manual multipack and data files
    // with the wrong extension.
    QList<GHelpItem> fileNameHints(const QString &format)
    {
        auto settings = projectWithFormat(format);
        settings->algorithmSettings()->setSizeConstraints(AlgorithmSettings::AnySize);
        settings->autoSDSettings()->append(AutoSDSettingsPtr::create(nullptr));
        settings->setMultiPackMode(Settings::MultiPackManual);
        settings->setTextureFileName(GFileName(QStringLiteral("out/sheet.png")));
        for (const FileTypeInfo *kind : DataExporterRegistry::instance()->find(format)->fileTypes())
            settings->setDataFileNameOfType(kind->name(), QStringLiteral("out/sheet-%1.txt").arg(kind->name()));
        SettingsValidator validator(settings);
        PublishedLists published(&validator);
        QMetaObject::invokeMethod(&validator, "validate");
        QList<GHelpItem> hints;
        for (const GHelpItem &item : published.last())
            if (item.id().contains(QLatin1String("-tag-in-")) || item.id() == QLatin1String("data-file-name-extension"))
                hints << item;
        return hints;
    }

    // The labels of every kind of file the program's formats write, and of the texture file.
    static std::set<QString> knownLabels()
    {
        std::set<QString> labels{SettingsValidator::tr("Texture file")};
        for (const DataExporterInfo *format : DataExporterRegistry::instance()->sortedByName())
            if (format->id() != QLatin1String("test-users-own"))
                for (const FileTypeInfo *kind : format->fileTypes())
                    labels.insert(kind->displayName());
        return labels;
    }

    // What is wrong with how the sentence names a kind of file, or nothing.
    QStringList faults(const QString &html, const std::set<QString> &labels) const
    {
        const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
        QStringList found;
        static const QRegularExpression blankBetweenCjk(
            QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}]\\s+[\\p{Han}\\p{Hiragana}\\p{Katakana}]"));
        if (writesWithoutBlanks(language()) && text.contains(blankBetweenCjk))
            found << QStringLiteral("a blank between two words: ") + blankBetweenCjk.match(text).captured();
        if (labelMustNotStandInSentence(language()))
            for (const QString &label : labels)
                if (text.contains(label))
                    found << QStringLiteral("the label \"%1\" mid-sentence").arg(label);
        for (const QString &label : mEnglishLabels)
            if (text.contains(label))
                found << QStringLiteral("the English \"%1\"").arg(label);
        if (text.contains(QLatin1String("%1")) || text.contains(QLatin1String("%2")))
            found << QStringLiteral("a placeholder left");
        if (writesWithoutBlanks(language()) && text.contains(unevenlySpacedNumber()))
            found << QStringLiteral("a blank on one side of a number: ") + unevenlySpacedNumber().match(text).captured();
        if (labelMustNotStandInSentence(language()))
            for (const auto &label : kSettingLabels) {
                const QString shown = QCoreApplication::translate(label[0], label[1]);
                for (qsizetype at = text.indexOf(shown); at > 0; at = text.indexOf(shown, at + 1)) {
                    const QString before = text.left(at).trimmed();
                    // A quoted label names the control; after a full stop a sentence begins.
                    static const QRegularExpression opensSentenceOrQuote(QStringLiteral("[.!?:\\n\"„“«'‘]$"));
                    if (!before.isEmpty() && !before.contains(opensSentenceOrQuote))
                        found << QStringLiteral("the setting \"%1\" capitalised mid-sentence").arg(shown);
                }
            }
        return found;
    }

    // The size hints of a power-of-two project whose fixed and maximum sizes are none, with and
    // without square sheets.
    QList<GHelpItem> sizeHints()
    {
        QList<GHelpItem> hints;
        for (const bool square : {false, true}) {
            auto settings = projectWithFormat(QStringLiteral("json"));
            settings->algorithmSettings()->setSizeConstraints(AlgorithmSettings::POT);
            settings->algorithmSettings()->setForceSquared(square);
            settings->setMaxTextureSize(QSize(3000, 1000));
            settings->setFixedTextureSize(QSize(300, 200));
            SettingsValidator validator(settings);
            PublishedLists published(&validator);
            QMetaObject::invokeMethod(&validator, "validate");
            for (const GHelpItem &item : published.last())
                if (item.id().contains(QLatin1String("-pot")))
                    hints << item;
        }
        return hints;
    }

    QTranslator mCatalogue;
    std::set<QString> mEnglishLabels;
};

TEST_P(HintSentences, everyKindOfTheProgramsFormatsHasItsOwnPhrase)
{
    for (const QString &label : knownLabels()) {
        const QString asUnknown =
            QCoreApplication::translate("FileKindPhrase", "%1", "a kind of file named by its label").arg(label);
        const QString phrase = fileKindInNameSentence(label);
        EXPECT_NE(phrase, asUnknown) << label.toStdString() << " has no phrase";
        EXPECT_FALSE(phrase.isEmpty());
        for (const QString &english : mEnglishLabels)
            EXPECT_FALSE(phrase.contains(english)) << phrase.toStdString() << " is English";
    }
}

TEST_P(HintSentences, fileNameHintsNameTheKindAsTheirLanguageDoes)
{
    const std::set<QString> labels = knownLabels();
    // JSON's data file, cocos2d-x's data, header and source files, and the texture file in both.
    for (const char *format : {"json", "cocos2d-x"}) {
        const QList<GHelpItem> hints = fileNameHints(QString::fromLatin1(format));
        ASSERT_GE(hints.size(), 3) << format;
        for (const GHelpItem &hint : hints) {
            const QStringList found = faults(hint.text(), labels);
            EXPECT_TRUE(found.isEmpty()) << format << " " << hint.id().toStdString() << ": "
                                         << found.join(QStringLiteral("; ")).toStdString() << "\n  in "
                                         << hint.text().toStdString();
        }
    }
}

TEST_P(HintSentences, sizeHintsSpaceNumbersAsTheirLanguageDoes)
{
    const QList<GHelpItem> hints = sizeHints();
    // The fixed and the maximum width and height, the fixed and the maximum square.
    ASSERT_GE(hints.size(), 6);
    for (const GHelpItem &hint : hints) {
        const QStringList found = faults(hint.text(), {});
        EXPECT_TRUE(found.isEmpty()) << hint.id().toStdString() << ": " << found.join(QStringLiteral("; ")).toStdString()
                                     << "\n  in " << hint.text().toStdString();
    }
}

// Beyond the hints: every text of the program's and the shared tools' catalogues, in the
// languages that write without blanks between words.
class CataloguesWithoutBlanks : public ::testing::TestWithParam<const char *>
{
};

TEST_P(CataloguesWithoutBlanks, spaceNumbersEvenly)
{
    const QString language = QString::fromLatin1(GetParam());
    ASSERT_TRUE(writesWithoutBlanks(language));
    for (const char *folder : {"app", "qrv_tools"})
        for (const CatalogueMessage &message : catalogueMessages(folder, language)) {
            const QString text = plain(message.translation);
            EXPECT_FALSE(text.contains(unevenlySpacedNumber()))
                << message.context.toStdString() << ": " << unevenlySpacedNumber().match(text).captured().toStdString()
                << "\n  in " << text.toStdString();
        }
}

// A tool tip's table of options names each as the drop-down shows it (the option's own
// translation, in whatever context the drop-down takes it from).
TEST_P(HintSentences, toolTipsNameOptionsAsTheDropDownsShowThem)
{
    const QList<CatalogueMessage> messages = catalogueMessages("app", language());
    std::map<QString, std::set<QString>> translations;
    for (const CatalogueMessage &message : messages)
        translations[message.source].insert(message.translation);
    static const QRegularExpression optionCell(QStringLiteral("<td><b>(.*?)</b></td>"));
    int tables = 0;
    for (const CatalogueMessage &message : messages) {
        QStringList english;
        for (const auto &match : optionCell.globalMatch(message.source))
            english << match.captured(1);
        if (english.isEmpty())
            continue;
        ++tables;
        QStringList shown;
        for (const auto &match : optionCell.globalMatch(message.translation))
            shown << match.captured(1);
        ASSERT_EQ(shown.size(), english.size()) << message.translation.toStdString();
        for (qsizetype i = 0; i < english.size(); ++i) {
            const auto known = translations.find(english.at(i));
            const std::set<QString> expected =
                known == translations.end() ? std::set<QString>{english.at(i)} : known->second;
            EXPECT_TRUE(expected.count(shown.at(i)))
                << message.context.toStdString() << ": \"" << english.at(i).toStdString() << "\" shows as \""
                << shown.at(i).toStdString() << "\", the drop-down as \"" << expected.begin()->toStdString() << "\"";
        }
    }
    EXPECT_GE(tables, 4);
}

// A kind only the user's exporter knows is quoted, not dropped into the sentence bare.
TEST_P(HintSentences, kindOfAUsersOwnFormatIsQuoted)
{
    const QList<GHelpItem> hints = fileNameHints(QStringLiteral("test-users-own"));
    const GHelpItem *extension = findItem(hints, QStringLiteral("data-file-name-extension"));
    ASSERT_NE(extension, nullptr);
    static const QRegularExpression quoted(
        QStringLiteral("([„“”«\"「'][ \u00a0]?)Level file([ \u00a0]?[“”»\"」'])"));
    EXPECT_TRUE(QTextDocumentFragment::fromHtml(extension->text()).toPlainText().contains(quoted))
        << extension->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryTranslation, HintSentences, ::testing::ValuesIn(kSentenceLanguages),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(WithoutBlanks, CataloguesWithoutBlanks, ::testing::Values("ja", "zh_CN", "zh_TW"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
