// Protected pvr.ccz files: the key stream, the header, the key checks, and an independent
// decoder (a Python program) restoring the PVR file from its key.

#include "ImageTestUtils.h"
#include "common/TestUtils.h"
#include "qrv_tools/core/Error.h"
#include "qrv_tools/lib_imageio/ImageLoader.h"
#include "qrv_tools/lib_imageio/PvrTexLibContainers.h"
#include "qrv_tools/lib_imageio/PvrTexLibWrapper/private/GPvrTexture.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <vector>

namespace ccz_tests {

using namespace QtUniversalImageLoader;
using imagetest::errorMessage;

// Mixed case on purpose: the upper-cased key must write the same bytes.
const QString kKey = QStringLiteral("0123456789abcdef0123456789ABCDEF");

class ProtectedCcz : public ::testing::Test
{
protected:
    // Every file lives in the fixture's temporary directory, which is removed with the fixture.
    QString path(const QString &name) const { return dir.filePath(name); }
    // Writes through the ImageLoader singleton in the "pvr.ccz" format; an empty key writes an
    // unprotected file.
    void writeCcz(const QString &name, const QImage &image, const QString &key)
    {
        WriteOptions options;
        options.key = key;
        ImageLoader::instance()->write(path(name), "pvr.ccz", image, options);
    }
    QTemporaryDir dir;
};

// Which words the cipher touches: all of the first 512, then every 64th with the key stream
// index wrapping after 1023.
TEST_F(ProtectedCcz, keyStreamCoversTheDocumentedWords)
{
    const quint32 key[4] = {1, 2, 3, 4};
    // 512 whole words, then 513 groups of 64 so the strided stream index passes 1023 and wraps,
    // plus 10 spare words.
    const int count = 512 + 513 * 64 + 10;
    std::vector<quint32> zeros(count, 0);
    // Applied to zeros, touched words show the stream values and untouched words stay 0.
    applyCczKeyStream(zeros.data(), count, key);
    std::vector<quint32> stream(1024, 0);
    applyCczKeyStream(stream.data(), 1024, key);  // first 512 words equal S[0..511]
    EXPECT_EQ(zeros[0], stream[0]);
    EXPECT_EQ(zeros[511], stream[511]);
    // Words 513 and 575 lie between the strided words 512 and 576.
    EXPECT_EQ(zeros[513], 0u);
    EXPECT_EQ(zeros[575], 0u);
    EXPECT_NE(zeros[512], 0u);
    EXPECT_NE(zeros[576], 0u);
    // 512 + 511 * 64 uses S[1023]; 512 + 512 * 64 uses S[0] again.
    EXPECT_EQ(zeros[512 + 512 * 64], stream[0]);
    // Its own inverse.
    applyCczKeyStream(zeros.data(), count, key);
    // A second application restores every word to zero.
    EXPECT_TRUE(std::all_of(zeros.begin(), zeros.end(), [](quint32 w) { return w == 0; }));
}

TEST_F(ProtectedCcz, plainAndProtectedHeaders)
{
    const QImage image = imagetest::noiseImage(40, 30, 1, QImage::Format_ARGB32, true);
    writeCcz("plain.pvr.ccz", image, QString());
    writeCcz("secret.pvr.ccz", image, kKey);
    writeCcz("upper.pvr.ccz", image, kKey.toUpper());
    const QByteArray plain = testutils::readFile(path("plain.pvr.ccz"));
    const QByteArray secret = testutils::readFile(path("secret.pvr.ccz"));
    // The unprotected file starts with the exact 12 bytes shown; the protected one differs in its
    // fourth magic byte.
    EXPECT_EQ(plain.left(12), QByteArray("CCZ!\0\0\0\2\0\0\0\0", 12));
    EXPECT_EQ(secret.left(8), QByteArray("CCZp\0\0\0\0", 8));
    // Upper-case hex digits give a byte-identical file.
    EXPECT_EQ(testutils::readFile(path("upper.pvr.ccz")), secret);
    EXPECT_EQ(plain.size(), secret.size());
    // Bytes after the last whole word stay plain.
    const int tail = int((secret.size() - 12) % 4);
    EXPECT_EQ(plain.right(tail), secret.right(tail));

    EXPECT_EQ(ImageLoader::instance()->read(path("plain.pvr.ccz"), QString()), image);
    // The protected file reads back only when the key is given.
    EXPECT_EQ(ImageLoader::instance()->read(path("secret.pvr.ccz"), kKey), image);
}

TEST_F(ProtectedCcz, missingOrWrongKeysAreReportedAsEncryption)
{
    const QImage image = imagetest::noiseImage(16, 16, 2, QImage::Format_ARGB32);
    writeCcz("secret.pvr.ccz", image, kKey);
    const QString file = path("secret.pvr.ccz");
    // Maps the outcome to a string: EncryptedPvrError is prefixed "encrypted: ", any other Error
    // gives its bare message, and no throw gives "<no error>".
    auto readWith = [&](const QString &key) -> QString {
        try {
            ImageLoader::instance()->read(file, key);
        } catch (const EncryptedPvrError &e) {
            return "encrypted: " + e.message();
        } catch (const Error &e) {
            return e.message();
        }
        return "<no error>";
    };
    EXPECT_EQ(readWith(QString()), "encrypted: " + file + ": Image is encrypted, key required");
    EXPECT_EQ(readWith("ffffffffffffffffffffffffffffffff"), "encrypted: " + file + ": Invalid encryption key");
    // A malformed key is reported as a plain Error without the file path.
    EXPECT_EQ(readWith("1234"), "The content-protection key must be exactly 32 hexadecimal digits.");
}

// A key that is not 32 hexadecimal digits used to become a zero key without a word.
TEST_F(ProtectedCcz, malformedKeysAreRefusedBeforeWriting)
{
    const QImage image = imagetest::noiseImage(8, 8, 3, QImage::Format_ARGB32);
    // Too short, a non-hex 'g', a leading space, and one digit too many.
    for (const QString key : {"abc", "0123456789abcdef0123456789abcdeg", " 0123456789abcdef0123456789abcdef",
                              "0123456789abcdef0123456789abcdef0"}) {
        EXPECT_EQ(errorMessage([&] { writeCcz("bad.pvr.ccz", image, key); }),
                  "The content-protection key must be exactly 32 hexadecimal digits.")
            << key.toStdString();
    }
    // The refusal comes before any file is created.
    EXPECT_FALSE(QFile::exists(path("bad.pvr.ccz")));
}

TEST_F(ProtectedCcz, brokenFilesAreIllegal)
{
    const QImage image = imagetest::noiseImage(8, 8, 3, QImage::Format_ARGB32);
    writeCcz("good.pvr.ccz", image, QString());
    const QByteArray good = testutils::readFile(path("good.pvr.ccz"));
    QByteArray version3 = good;
    // Byte 7 holds 2 in every plain file written here; it becomes 3.
    version3[7] = 3;
    QByteArray hugeLength = good;
    // Sets the big-endian word at offset 12, which the uniform-image check reads as the inflated
    // length, to almost 4 GiB.
    qToBigEndian(quint32(0xFFFFFFF0), hugeLength.data() + 12);
    // Each case is a file name and its bytes: a short header, a wrong magic, a bare PVR without
    // the ccz wrapper, the changed byte 7, the huge length, and a file cut by 6 bytes.
    const QList<QPair<const char *, QByteArray>> cases = {
        {"short.pvr.ccz", good.left(15)},
        {"magic.pvr.ccz", "CCZx" + good.mid(4)},
        {"raw.pvr.ccz", GPvrTexture(image, false, false, 2).toPvrData()},
        {"version.pvr.ccz", version3},
        {"length.pvr.ccz", hugeLength},
        {"truncated.pvr.ccz", good.left(good.size() - 6)},
    };
    for (const auto &c : cases) {
        testutils::writeFile(path(c.first), c.second);
        const QString message = errorMessage([&] { ImageLoader::instance()->read(path(c.first), QString()); });
        EXPECT_NE(message, "<no error>") << c.first;
        // Every failure must name the file it came from.
        EXPECT_TRUE(message.startsWith(path(c.first)) || message.contains(path(c.first))) << message.toStdString();
    }
    // The 15-byte file in particular is reported as an illegal header.
    EXPECT_TRUE(errorMessage([&] { ImageLoader::instance()->read(path("short.pvr.ccz"), QString()); })
                    .contains("(Illegal file header)"));
}

// The header's length used to be reserved before inflating: 17 bytes claiming 700 MB cost that.
TEST_F(ProtectedCcz, aLengthTheDataCannotInflateToIsIllegal)
{
    testutils::writeFile(path("claims.pvr.ccz"), QByteArray::fromHex("43435a2100000000ff5a21432a6900000e"));
    EXPECT_EQ(errorMessage([&] { ImageLoader::instance()->read(path("claims.pvr.ccz"), QString()); }),
              path("claims.pvr.ccz") + ": Illegal ccz data length");

    // A uniform image is deflate's best case and must still come back.
    QImage uniform(1024, 1024, QImage::Format_ARGB32);
    uniform.fill(qRgba(10, 20, 30, 255));
    writeCcz("uniform.pvr.ccz", uniform, QString());
    const QByteArray file = testutils::readFile(path("uniform.pvr.ccz"));
    // The stored length exceeds 500 times the data after the 16-byte header, so any limit on the
    // ratio must allow at least that.
    EXPECT_GT(qFromBigEndian<quint32>(file.constData() + 12), quint32(file.size() - 16) * 500);
    // The far corner shows the whole image was inflated.
    EXPECT_EQ(ImageLoader::instance()->read(path("uniform.pvr.ccz"), QString()).pixel(1023, 1023), uniform.pixel(0, 0));
}

TEST_F(ProtectedCcz, independentDecoderRestoresThePvrFile)
{
    const QString python = testutils::python();
    // Without a Python interpreter the decoder check is skipped, not failed.
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not installed";
    // Large enough for the every-64th-word part of the cipher.
    const QImage image = imagetest::noiseImage(96, 80, 4, QImage::Format_ARGB32);
    writeCcz("secret.pvr.ccz", image, kKey);
    const QString script = testutils::sourcePath(QStringLiteral("tests/qrv_tools/lib_imageio/data/decode_ccz.py"));
    const auto r = imagetest::runTool(python, {script, path("secret.pvr.ccz"), path("restored.pvr"), kKey});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The restored file equals the bare PVR data of the "raw" case above, byte for byte.
    EXPECT_EQ(testutils::readFile(path("restored.pvr")), GPvrTexture(image, false, false, 2).toPvrData());
    const auto wrong = imagetest::runTool(python, {script, path("secret.pvr.ccz"), path("x.pvr"),
                                                   QString(32, QLatin1Char('f'))});
    // A wrong key must make the script exit non-zero.
    EXPECT_NE(wrong.exitCode, 0);
}

} // namespace ccz_tests
