// The help item about images that could not be read says so once, in every language: around a
// reader's plain "could not be loaded" it names only the file, and a reader's specific message
// stands without a second "could not be loaded" in front of it.
#include "HintsTestSupport.h"

#include "hints/UsageHints.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "sprites/PackedResult.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace hintstest;

namespace {

struct Language
{
    const char *code;
    // Every way the language's texts say that an image could not be loaded.
    QStringList failurePhrases;
};

const Language kLanguages[] = {
    {"en", {QStringLiteral("could not be loaded"), QStringLiteral("failed to load")}},
    {"de", {QStringLiteral("nicht geladen")}},
    {"ja", {QStringLiteral("読み込めません")}},
};

struct BrokenImage
{
    const char *name;
    QByteArray (*bytes)();
};

QByteArray cutPng()
{
    QImage image(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, qRgba(x * 4, y * 4, (x * y) & 255, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.left(200);
}

// A text file, which the readers only call unloadable; a PNG cut short and a PKM file without
// its header, about which they say more.
const BrokenImage kPlain{"notes.png", [] { return QByteArray("not an image\n"); }};
const BrokenImage kCutPng{"cut.png", cutPng};
const BrokenImage kPkm{"junk.pkm", [] { return QByteArray("not a pkm file at all"); }};

class UsageHintsLoadErrors : public IsolatedSettingsTest
{
protected:
    static void SetUpTestSuite() { TranslationManager::instance().install(QCoreApplication::instance()); }
    void SetUp() override
    {
        IsolatedSettingsTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
    }
    void TearDown() override
    {
        TranslationManager::instance().setLanguage(QStringLiteral("en"));
        IsolatedSettingsTest::TearDown();
    }

    // The error as the packer records it: the reader's message in the current language.
    ImageLoadError read(const BrokenImage &image)
    {
        const QString file = mDir.filePath(QString::fromLatin1(image.name));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(image.bytes());
        out.close();
        QString message;
        try {
            if (QtUniversalImageLoader::ImageLoader::instance()->read(file, QString(), nullptr).isNull())
                ADD_FAILURE() << image.name << " was read";
        } catch (const Error &e) {
            message = e.fullMessage();
        }
        return ImageLoadError::of(file, message);
    }

    QString itemText(const ImageLoadErrors &errors)
    {
        PackedResult result;
        result.setLoadErrors(errors);
        UsageHints hints(projectWithFormat(QStringLiteral("spritesheet-only")));
        PublishedLists published(&hints);
        hints.update(result);
        const GHelpItem *item = findItem(published.last(), QStringLiteral("images-not-loaded"));
        return item ? item->text() : QString();
    }

    QTemporaryDir mDir;
};

QString plainText(QString html)
{
    html.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
}

TEST_F(UsageHintsLoadErrors, sayOnceThatAnImageCouldNotBeLoadedInEveryLanguage)
{
    for (const Language &language : kLanguages) {
        TranslationManager::instance().setLanguage(QString::fromLatin1(language.code));
        for (const BrokenImage *image : {&kPlain, &kCutPng, &kPkm}) {
            SCOPED_TRACE(std::string(language.code) + " " + image->name);
            const ImageLoadError error = read(*image);
            ASSERT_FALSE(error.message.isEmpty());
            EXPECT_EQ(error.plain, image == &kPlain) << error.message.toStdString();
            const QString text = plainText(itemText({error}));
            EXPECT_EQ(text.count(error.file), 1) << text.toStdString();
            EXPECT_TRUE(QString(text).remove(error.file).contains(QLatin1Char('1'))) << "the count";
            int said = 0;
            for (const QString &phrase : language.failurePhrases)
                said += int(text.count(phrase, Qt::CaseInsensitive));
            EXPECT_LE(said, 1) << text.toStdString();
            // A specific reason is shown as the reader gave it.
            if (!error.plain) {
                EXPECT_TRUE(text.contains(error.message)) << text.toStdString();
            }
        }
    }
}

TEST_F(UsageHintsLoadErrors, countAllImagesAndNameTheFirst)
{
    for (const auto &[first, second] : {std::pair{&kPlain, &kCutPng}, std::pair{&kCutPng, &kPlain}}) {
        const ImageLoadErrors errors{read(*first), read(*second)};
        QString text = plainText(itemText(errors));
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(text.count(errors.at(0).file), 1);
        EXPECT_TRUE(text.remove(errors.at(0).file).contains(QLatin1Char('2')));
    }
}

} // namespace
