// What the image readers say about a broken file: the file's name and the problem, in English for
// the console and in the user's language in the window, also when the file is read on a worker
// thread as the packer reads sprites.
#include "ImageTestUtils.h"
#include "common/TestUtils.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/shell/TranslationManager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <thread>

using namespace QtUniversalImageLoader;

namespace {

struct BrokenFile
{
    const char *name;
    QByteArray bytes;
    const char *english; // %1: the file's path
};

// A PNG cut inside its image data.
QByteArray cutPng()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagetest::noiseImage(64, 64, 7, QImage::Format_ARGB32).save(&buffer, "PNG");
    return png.left(200);
}

// A true-colour TGA header for 4 x 4 pixels and no pixels.
QByteArray tgaWithoutPixels()
{
    QByteArray header(18, '\0');
    header[2] = 2;
    qToLittleEndian(quint16(4), header.data() + 12);
    qToLittleEndian(quint16(4), header.data() + 14);
    header[16] = 32;
    header[17] = 8;
    return header;
}

// An image Qt writes in format, with the bytes after its first head bytes made junk: its
// signature still names the format, its decoder fails on the rest.
QByteArray spoiled(const char *format, int head)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    imagetest::noiseImage(16, 16, 5, QImage::Format_RGB32).save(&buffer, format);
    return data.left(head) + QByteArray(data.size() - head, '\xa5');
}

// A whole PNG whose image data is junk: every chunk in place, nothing to inflate.
QByteArray junkImageDataPng()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagetest::noiseImage(16, 16, 5, QImage::Format_RGB32).save(&buffer, "PNG");
    const qsizetype data = png.indexOf("IDAT") + 4;
    for (qsizetype i = data; i < data + 8; ++i)
        png[i] = '\xa5';
    return png;
}

const QByteArray kKtx1Id = QByteArray::fromHex("ab4b5458203131bb0d0a1a0a");

QList<BrokenFile> brokenFiles()
{
    return {
        {"cut.png", cutPng(), "%1: Broken PNG file: chunk IDAT runs past the end of the file"},
        {"short.tga", QByteArray(10, '\0'), "%1: Failed to decode TGA data"},
        {"empty.tga", tgaWithoutPixels(), "%1: Illegal image data (the file ends before the image does)"},
        {"missing.tga", {}, "%1: Failed to open file for reading"},
        {"junk.psd", "not a photoshop file", "Failed to load image: %1"},
        {"junk.pkm", "not a pkm file at all", "Failed to load image: %1 (Not a PKM file)"},
        {"junk.pvr", "no texture container", "Couldn't load texture: %1"},
        {"short.pvr", QByteArray("PVR\x03", 4) + QByteArray(8, '\0'), "%1: Illegal texture header"},
        {"short.ktx", kKtx1Id + QByteArray(8, '\0'), "%1: Illegal texture header"},
        {"short.dds", QByteArray("DDS ") + QByteArray(10, '\0'), "%1: Illegal texture header"},
        {"junk.pvr.ccz", QByteArray(20, 'x'), "Failed to load image: %1 (Illegal file header)"},
        {"locked.pvr.ccz", QByteArray("CCZp") + QByteArray(16, '\0'), "%1: Image is encrypted, key required"},
        {"junk.pvr.gz", "not gzip data", "%1: Failed to decompress gzip stream"},
        {"junk.zktx", "not gzip data", "%1: Failed to decompress gzip stream"},
        {"short.astc", "ab", "%1: File too small to be a valid ASTC file"},
        {"junk.basis", "not a basis file at all", "%1: Invalid .basis file header"},
        {"junk.webp", QByteArray("RIFF\x10\0\0\0WEBPjunk", 16), "Failed to decode webp data: %1"},
        // Read by Qt: a good file whose decoder ran out of memory once read as broken, so the
        // broken ones must still.
        {"junkdata.png", junkImageDataPng(), "Failed to load image: %1"},
        {"spoiled.jpg", spoiled("JPEG", 4), "Failed to load image: %1"},
        {"spoiled.bmp", spoiled("BMP", 2), "Failed to load image: %1"},
        {"spoiled.tiff", spoiled("TIFF", 4), "Failed to load image: %1"},
        {"spoiled.ico", spoiled("ICO", 4), "Failed to load image: %1"},
        {"spoiled.ppm", spoiled("PPM", 2), "Failed to load image: %1"},
        {"webp.png", QByteArray("RIFF\x10\0\0\0WEBPjunk", 16), "Failed to load image: %1"},
        {"junk.gif", "GIF89a junk", "Failed to load image: %1"},
        {"junk.xpm", "/* XPM */ junk", "Failed to load image: %1"},
        {"image.xyz", "x", "%1: Unknown file type"},
    };
}

class ReaderMessages : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TranslationManager::instance().install(QCoreApplication::instance()); }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const BrokenFile &file : brokenFiles())
            if (!file.bytes.isNull())
                testutils::writeFile(path(file), file.bytes);
    }
    void TearDown() override { TranslationManager::instance().setLanguage(QStringLiteral("en")); }

    QString path(const BrokenFile &file) const { return dir.filePath(QString::fromLatin1(file.name)); }
    // Read on a thread of its own, as the packer reads sprites.
    QString messageOf(const BrokenFile &file) const
    {
        QString message;
        std::thread reader([&] {
            message = imagetest::errorMessage([&] { ImageLoader::instance()->read(path(file), QString()); });
        });
        reader.join();
        return message;
    }

    QTemporaryDir dir;
};

TEST_F(ReaderMessages, nameTheFileAndTheProblemInEnglishForTheConsole)
{
    TranslationManager::instance().setLanguage(QStringLiteral("en"));
    for (const BrokenFile &file : brokenFiles())
        EXPECT_EQ(messageOf(file), QString::fromLatin1(file.english).arg(path(file))) << file.name;
}

TEST_F(ReaderMessages, followTheUserLanguageAndKeepTheFileName)
{
    const struct
    {
        const char *language;
        const char *png; // the message of cut.png
    } languages[] = {
        {"de", "%1: Beschädigte PNG-Datei: Chunk IDAT reicht über das Dateiende hinaus"},
        {"ja", "%1: 壊れた PNG ファイルです: チャンク IDAT がファイルの終端を越えています"},
    };
    const QList<BrokenFile> files = brokenFiles();
    for (const auto &language : languages) {
        SCOPED_TRACE(language.language);
        TranslationManager::instance().setLanguage(QString::fromLatin1(language.language));
        EXPECT_EQ(messageOf(files.first()), QString::fromUtf8(language.png).arg(path(files.first())));
        for (const BrokenFile &file : files) {
            const QString message = messageOf(file);
            EXPECT_NE(message, QString::fromLatin1(file.english).arg(path(file))) << file.name << " stays English";
            EXPECT_TRUE(message.contains(path(file))) << message.toStdString();
        }
    }
}

} // namespace
