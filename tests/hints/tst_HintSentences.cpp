// The hints that name a kind of file read as sentences of their language: each catalogue names
// the kind the way its grammar wants after "the name of", so no label stands in a sentence as it
// stands above its field (capitalised, without article or case), and Chinese and Japanese put
// no blank between the kind and the words around it.
#include "HintsTestSupport.h"

#include "hints/FileKindPhrase.h"
#include "hints/SettingsValidator.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTranslator>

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
        return found;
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

} // namespace
