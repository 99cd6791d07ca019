// The message catalogues: every text of the sources is in every language's catalogue, translated,
// with the same placeholders, markup and accelerators as the English text.

#include "common/TestUtils.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace cataloguestest {

struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    bool unfinished = true;
    QStringList translations; // one, or one per plural form
};

struct Catalogue
{
    QString language;
    std::vector<Message> messages;
};

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{};
            message.context = context;
            message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.unfinished = !xml.attributes().value("type").isEmpty();
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.translations << xml.readElementText();
            } else {
                message.translations << xml.readElementText();
            }
            catalogue.messages.push_back(message);
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

QString sourceRoot()
{
    return QDir::cleanPath(testutils::sourcePath());
}

// Plural forms Qt's translator asks for in each language.
int pluralForms(const QString &language)
{
    static const QStringList one{"ja", "ko", "zh_CN", "zh_TW"};
    if (one.contains(language))
        return 1;
    return language == QLatin1String("pl") ? 3 : 2;
}

std::multiset<QString> placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%L?(?:\\d{1,2}|n)"));
    std::multiset<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured().remove(QLatin1Char('L')));
    return found;
}

std::multiset<QString> markup(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("<(/?[a-zA-Z][a-zA-Z0-9]*)[^>]*>"));
    std::multiset<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1).toLower());
    return found;
}

// "&File" marks F; "&&" is a literal ampersand and "&amp;" an entity.
int accelerators(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("&(?!&|[a-zA-Z]+;|#\\d+;)(?=\\S)"));
    QString plain = text;
    plain.remove(QStringLiteral("&&"));
    return int(plain.count(re));
}

// Rich text folds a line break into a space, which Chinese and Japanese text never has between
// two of its characters: "これにより、\nキー" shows "これにより、 キー".
bool breaksBetweenCjkCharacters(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]\\s*\\n\\s*"
                       "[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(re);
}

std::string describe(const QString &file, const Message &m)
{
    return QStringLiteral("%1 [%2] \"%3\"").arg(file, m.context, m.source).toStdString();
}

struct CatalogueFolder
{
    const char *folder;
    QStringList sourceFolders;
};

void PrintTo(const CatalogueFolder &folder, std::ostream *os)
{
    *os << folder.folder;
}

class Catalogues : public ::testing::TestWithParam<CatalogueFolder>
{
protected:
    QStringList tsFiles() const
    {
        QDir dir(sourceRoot() + QLatin1Char('/') + QLatin1String(GetParam().folder));
        QStringList files;
        for (const QString &name : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
            files << dir.filePath(name);
        return files;
    }
};

TEST_P(Catalogues, everyLanguageIsThere)
{
    QStringList languages;
    for (const QString &file : tsFiles())
        languages << QFileInfo(file).baseName();
    for (const char *language : {"de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt_BR", "zh_CN", "zh_TW"})
        EXPECT_TRUE(languages.contains(QLatin1String(language))) << GetParam().folder << ": no " << language;
}

TEST_P(Catalogues, everyTextIsTranslatedWithItsPlaceholdersMarkupAndAccelerators)
{
    for (const QString &file : tsFiles()) {
        const Catalogue catalogue = readCatalogue(file);
        const QString name = QFileInfo(file).fileName();
        ASSERT_FALSE(catalogue.messages.empty()) << name.toStdString();
        const bool english = catalogue.language == QLatin1String("en");
        for (const Message &m : catalogue.messages) {
            // English needs only its plural forms; every other text is its own source.
            if (english && !m.numerus)
                continue;
            EXPECT_FALSE(m.unfinished) << "unfinished: " << describe(name, m);
            if (m.unfinished)
                continue;
            const int forms = m.numerus ? pluralForms(catalogue.language) : 1;
            EXPECT_EQ(m.translations.size(), forms) << "plural forms: " << describe(name, m);
            for (const QString &t : m.translations) {
                EXPECT_FALSE(t.trimmed().isEmpty()) << "empty: " << describe(name, m);
                EXPECT_EQ(placeholders(t), placeholders(m.source))
                    << "placeholders: " << describe(name, m) << " -> \"" << t.toStdString() << '"';
                EXPECT_EQ(markup(t), markup(m.source))
                    << "markup: " << describe(name, m) << " -> \"" << t.toStdString() << '"';
                EXPECT_EQ(accelerators(t) > 0, accelerators(m.source) > 0)
                    << "accelerator: " << describe(name, m) << " -> \"" << t.toStdString() << '"';
                EXPECT_LE(accelerators(t), 1) << "several accelerators: " << describe(name, m);
                if (!markup(m.source).empty()) {
                    EXPECT_FALSE(breaksBetweenCjkCharacters(t))
                        << "a line break shows as a space: " << describe(name, m) << " -> \"" << t.toStdString() << '"';
                }
            }
        }
    }
}

// Gathers the texts of the sources afresh into a copy and compares: a text added to the code
// without its catalogue entries fails here.
TEST_P(Catalogues, holdEveryTextOfTheSources)
{
    const QStringList files = tsFiles();
    ASSERT_FALSE(files.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("check.ts"));
    ASSERT_TRUE(QFile::copy(files.first(), copy));
    QStringList args{QStringLiteral("-I"), QStringLiteral("."), QStringLiteral("-no-obsolete"),
                     QStringLiteral("-locations"), QStringLiteral("none")};
    args << GetParam().sourceFolders << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.setWorkingDirectory(sourceRoot());
    lupdate.start(QStringLiteral(MOSAICRY_LUPDATE), args);
    ASSERT_TRUE(lupdate.waitForFinished(300000)) << lupdate.errorString().toStdString();
    const QString report = QString::fromUtf8(lupdate.readAllStandardError() + lupdate.readAllStandardOutput());
    ASSERT_EQ(lupdate.exitCode(), 0) << report.toStdString();
    // A text whose class lacks its own translation context is gathered under a context the program
    // never looks up, so it would stay English however well it is translated.
    for (const QString &line : report.split(QLatin1Char('\n')))
        EXPECT_FALSE(line.contains(QLatin1String("lacks Q_OBJECT")) || line.contains(QLatin1String("without context"))
                     || line.contains(QLatin1String("Qualifying with unknown")))
            << line.toStdString();

    auto keys = [](const Catalogue &c) {
        std::set<std::tuple<QString, QString, QString>> k;
        for (const Message &m : c.messages)
            k.emplace(m.context, m.source, m.comment);
        return k;
    };
    const auto gathered = keys(readCatalogue(copy));
    for (const QString &file : files) {
        const auto held = keys(readCatalogue(file));
        for (const auto &[context, source, comment] : gathered)
            EXPECT_TRUE(held.count({context, source, comment}))
                << QFileInfo(file).fileName().toStdString() << " lacks [" << context.toStdString() << "] \""
                << source.toStdString() << "\" (run `cmake --build build --target update_translations`)";
        for (const auto &[context, source, comment] : held)
            EXPECT_TRUE(gathered.count({context, source, comment}))
                << QFileInfo(file).fileName().toStdString() << " holds a text the sources no longer have: ["
                << context.toStdString() << "] \"" << source.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, Catalogues,
    ::testing::Values(CatalogueFolder{"app/translations", QStringLiteral(MOSAICRY_PRODUCT_TEXT_DIRS).split(',')},
                      CatalogueFolder{"qrv_tools/translations", {"qrv_tools"}}),
    [](const auto &info) { return std::string(info.index == 0 ? "product" : "shell"); });

// The About box's text and the consent text, one HTML file per language.
TEST(TranslatedRichTextFiles, haveNoLineBreakBetweenCjkCharacters)
{
    int files = 0;
    for (const char *folder : {"resources/app", "qrv_tools/online/consent"}) {
        const QDir dir(sourceRoot() + QLatin1Char('/') + QLatin1String(folder));
        for (const QString &name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            EXPECT_FALSE(breaksBetweenCjkCharacters(QString::fromUtf8(file.readAll())))
                << folder << '/' << name.toStdString() << ": a line break shows as a space";
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

// The checks themselves: what they must accept and refuse.
TEST(CatalogueChecks, placeholdersMarkupAndAcceleratorsAreFoundAsTranslatorsWriteThem)
{
    EXPECT_EQ(placeholders("%L1 of %2, %n"), (std::multiset<QString>{"%1", "%2", "%n"}));
    EXPECT_NE(placeholders("%1 %1"), placeholders("%1"));
    EXPECT_EQ(markup("<b>x</b> <a href=\"y\">z</a>"), (std::multiset<QString>{"b", "/b", "a", "/a"}));
    EXPECT_EQ(accelerators("&File"), 1);
    EXPECT_EQ(accelerators(QString::fromUtf8("ファイル(&F)")), 1);
    EXPECT_EQ(accelerators("Save && Quit"), 0);
    EXPECT_EQ(accelerators("Tom &amp; Jerry"), 0);
    EXPECT_EQ(accelerators("A & B"), 0);
    EXPECT_TRUE(breaksBetweenCjkCharacters(QString::fromUtf8("これにより、\nキー")));
    EXPECT_TRUE(breaksBetweenCjkCharacters(QString::fromUtf8("构建。\n  每个")));
    EXPECT_FALSE(breaksBetweenCjkCharacters(QString::fromUtf8("これにより、キー")));
    EXPECT_FALSE(breaksBetweenCjkCharacters(QString::fromUtf8("astc-encoder を、\nsquish")));
    EXPECT_FALSE(breaksBetweenCjkCharacters(QStringLiteral("one\ntwo")));
}

} // namespace cataloguestest
