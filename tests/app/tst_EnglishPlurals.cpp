// English plural forms: every counted text of the program has them in the English catalogue,
// so "1 error" never reads "1 errors".
#include "common/TestUtils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QString sourceRoot()
{
    return QDir(testutils::sourcePath()).absolutePath();
}

struct CountedText
{
    QString context;
    QString source;
};

// The texts with a count ("%n") in the product's sources, with their translation context: the
// class of the file for tr(), the named one for translate() and QObject::tr().
QList<CountedText> countedSourceTexts()
{
    static const QRegularExpression call(
        QStringLiteral(R"re(([\w:]+)\(\s*(?:"(\w+)"\s*,\s*)?"((?:[^"\\]|\\.)*%n(?:[^"\\]|\\.)*)"\s*,)re"));
    static const QHash<QString, QString> helpers{
        {QStringLiteral("projectControllerText"), QStringLiteral("ProjectController")}};
    QList<CountedText> texts;
    for (const char *folder : {"app", "ui", "hints", "packer", "splitter"}) {
        QDirIterator files(sourceRoot() + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString code = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &m : call.globalMatch(code)) {
                const QString function = m.captured(1);
                QString context;
                if (function == QLatin1String("tr"))
                    context = QFileInfo(file.fileName()).completeBaseName();
                else if (function.endsWith(QLatin1String("::tr")))
                    context = function.chopped(4);
                else if (function.endsWith(QLatin1String("translate")))
                    context = m.captured(2);
                else
                    context = helpers.value(function);
                texts.append({context, m.captured(3)});
            }
        }
    }
    return texts;
}

TEST(EnglishPlurals, everyCountedTextHasItsEnglishFormsInTheCatalogue)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/en.qm")));
    const QList<CountedText> texts = countedSourceTexts();
    ASSERT_GT(texts.size(), 5);
    for (const CountedText &text : texts) {
        ASSERT_FALSE(text.context.isEmpty()) << "unknown context of " << qPrintable(text.source);
        const QByteArray context = text.context.toUtf8();
        const QByteArray source = text.source.toUtf8();
        EXPECT_FALSE(english.translate(context.constData(), source.constData(), nullptr, 1).isEmpty())
            << "no English forms for " << context.constData() << ": " << source.constData();
    }
}

struct PluralCase
{
    const char *context;
    const char *source;
    int n;
    const char *expected;
};

class EnglishCatalogue : public ::testing::TestWithParam<PluralCase>
{
};

TEST_P(EnglishCatalogue, countsReadAsEnglish)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/en.qm")));
    const PluralCase &c = GetParam();
    QString text = english.translate(c.context, c.source, nullptr, c.n);
    text.replace(QLatin1String("%n"), QString::number(c.n));
    EXPECT_EQ(text, QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EnglishCatalogue,
    ::testing::Values(PluralCase{"PublishDialog", "%n errors", 1, "1 error"},
                      PluralCase{"PublishDialog", "%n errors", 11, "11 errors"},
                      PluralCase{"PublishDialog", "%n warnings", 1, "1 warning"},
                      PluralCase{"MainWindowController", "%n not fitting sprites", 1, "1 not fitting sprite"},
                      PluralCase{"MainWindowController", "%n images could not be loaded", 1,
                                 "1 image could not be loaded"},
                      PluralCase{"MainWindowController", "%n sheets", 0, "0 sheets"},
                      PluralCase{"PackerJob", "%n sprites cannot be packed on sprite sheet", 1,
                                 "1 sprite cannot be packed on sprite sheet"},
                      PluralCase{"SplitController", "File defines %n sprites.", 1, "File defines 1 sprite."}));

} // namespace
