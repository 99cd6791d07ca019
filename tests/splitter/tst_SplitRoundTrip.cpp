// Sheets packed by the console program come back apart: the splitter reads each format's data
// file, finds one frame per packed sprite, and every saved file equals its source image.

#include "common/TestUtils.h"
#include "exporters/DataExporterInfoGeneric.h"
#include "exporters/DataExporterRegistry.h"
#include "splitter/SplitController.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct RoundTripCase
{
    const char *label;
    const char *format;
    const char *dataSuffix;
    QStringList extraOptions;
    bool rotates;
};

void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.label;
}

// Every pixel differs from its neighbours, so a frame turned the wrong way or shifted by one
// cannot match.
QImage patternImage(QSize size, QRect opaque, quint32 seed)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(0);
    QRandomGenerator random(seed);
    for (int y = opaque.top(); y <= opaque.bottom(); ++y)
        for (int x = opaque.left(); x <= opaque.right(); ++x) {
            const quint32 v = random.generate();
            // Some half-transparent pixels, never at the content's edge, so trimming stays put.
            const bool edge = x == opaque.left() || y == opaque.top() || x == opaque.right() || y == opaque.bottom();
            const int alpha = (!edge && (v >> 24) % 5 == 0) ? 128 : 255;
            image.setPixel(x, y, qRgba(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff), alpha));
        }
    return image;
}

bool samePixels(const QImage &savedImage, const QImage &sourceImage, QString *why)
{
    const QImage a = savedImage.convertToFormat(QImage::Format_ARGB32);
    const QImage b = sourceImage.convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) {
        *why = QStringLiteral("size %1x%2, expected %3x%4")
                   .arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
        return false;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) == 0 && qAlpha(q) == 0)
                continue;
            if (p != q) {
                *why = QStringLiteral("pixel (%1, %2) is %3, expected %4")
                           .arg(x).arg(y).arg(p, 8, 16, QLatin1Char('0')).arg(q, 8, 16, QLatin1Char('0'));
                return false;
            }
        }
    return true;
}

class SplitRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        DataExporterRegistry::destroyInstance();
        DataExporterRegistry::setTemplateExporterFactory(DataExporterInfoGeneric::create);
        DataExporterRegistry::instance()->scanFolder(testutils::sourcePath(QStringLiteral("resources/exporters")));
        ASSERT_TRUE(DataExporterRegistry::instance()->loadErrors().isEmpty());
        makeSprites();
    }
    void TearDown() override
    {
        DataExporterRegistry::setTemplateExporterFactory({});
        DataExporterRegistry::destroyInstance();
    }

    void addSprite(const QString &name, const QImage &image)
    {
        const QString path = mDir.filePath("sprites/" + name);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(image.save(path));
        mSprites.insert(name, image);
    }

    void makeSprites()
    {
        // Odd margins: left 3, right 7, top 2, bottom 6; even: 4, 10, 6, 6.
        addSprite("trim_odd.png", patternImage({21, 17}, QRect(3, 2, 11, 9), 1));
        addSprite("trim_even.png", patternImage({24, 20}, QRect(4, 6, 10, 8), 2));
        addSprite("opaque.png", patternImage({16, 12}, QRect(0, 0, 16, 12), 3));
        addSprite("dot.png", patternImage({1, 1}, QRect(0, 0, 1, 1), 4));
        addSprite("copy_a.png", patternImage({9, 7}, QRect(1, 1, 6, 5), 5));
        addSprite("copy_b.png", patternImage({9, 7}, QRect(1, 1, 6, 5), 5));
        addSprite("hero/walk_01.png", patternImage({10, 30}, QRect(1, 3, 7, 24), 6));
        addSprite("hero/walk_02.png", patternImage({10, 30}, QRect(2, 3, 7, 25), 7));
        // A block and strips that pack tighter when the tall ones lie on their side.
        addSprite("tall.png", patternImage({20, 44}, QRect(0, 0, 20, 44), 8));
        addSprite("tall_trimmed.png", patternImage({14, 48}, QRect(1, 2, 11, 43), 9));
        for (int i = 1; i <= 3; ++i)
            addSprite(QStringLiteral("bar%1.png").arg(i), patternImage({44, 6}, QRect(0, 0, 44, 6), 10 + i));
    }

    testutils::ProcessResult pack(const RoundTripCase &c, const QString &sheet, const QString &data)
    {
        QStringList args{"sprites", "--format", c.format, "--data", data, "--sheet", sheet,
                         "--algorithm", "MaxRects", "--texture-format", "png", "--pixel-format", "RGBA8888",
                         "--png-opt-level", "0", "--quiet"};
        args += c.extraOptions;
        return testutils::runProgram(testutils::binPath("Mosaicry"), args,
                                     {"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + mDir.filePath("config")},
                                     mDir.path());
    }

    // Atlas animation frames come back as <animation>-NN.png; the writer took the animation
    // name and index from <animation>_NN.png or <animation>NN.png.
    QString sourceNameOf(const QString &savedName) const
    {
        if (mSprites.contains(savedName))
            return savedName;
        static const QRegularExpression indexed(QStringLiteral("^(.*)-(\\d+)\\.png$"));
        const auto m = indexed.match(savedName);
        if (!m.hasMatch())
            return QString();
        for (const QString &digits : {m.captured(2), QString::number(m.captured(2).toInt())})
            for (const QString &separator : {QStringLiteral("_"), QString()}) {
                const QString candidate = m.captured(1) + separator + digits + ".png";
                if (mSprites.contains(candidate))
                    return candidate;
            }
        return QString();
    }

    QTemporaryDir mDir;
    QMap<QString, QImage> mSprites;
};

TEST_P(SplitRoundTrip, everySavedSpriteEqualsItsSource)
{
    const RoundTripCase &c = GetParam();
    const QString sheet = mDir.filePath("packed/sheet.png");
    const QString data = mDir.filePath(QStringLiteral("packed/sheet.") + c.dataSuffix);
    const auto r = pack(c, sheet, data);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    ASSERT_TRUE(QFile::exists(data));

    SplitController controller;
    ASSERT_TRUE(controller.openTexture(sheet));
    ASSERT_EQ(controller.algorithm(), SplitController::DataFile) << controller.fileInfo().toStdString();
    const FrameList frames = controller.frames();
    EXPECT_EQ(frames.size(), mSprites.size()) << controller.fileInfo().toStdString();
    EXPECT_EQ(controller.fileInfo(), QStringLiteral("<i>sheet.%1</i><br><br>File defines %2 sprites.")
                                         .arg(c.dataSuffix)
                                         .arg(frames.size()));
    int rotated = 0;
    for (const DetectedFrame &f : frames) {
        rotated += f.rotation != 0;
        // Polygon sheets carry each sprite's outline, which cuts it out.
        EXPECT_EQ(f.sheetTriangles.isEmpty(), !QByteArray(c.label).endsWith("polygon")) << f.name.toStdString();
    }
    if (c.rotates)
        EXPECT_GT(rotated, 0) << "no sprite was packed rotated";
    else
        EXPECT_EQ(rotated, 0);

    const QString out = mDir.filePath("split");
    ASSERT_TRUE(controller.saveSprites(out, QString()));
    QSet<QString> seen;
    for (const DetectedFrame &f : frames) {
        const QString source = sourceNameOf(f.name);
        ASSERT_FALSE(source.isEmpty()) << "unexpected frame " << f.name.toStdString();
        seen.insert(source);
        QString why;
        EXPECT_TRUE(samePixels(QImage(out + "/" + f.name), mSprites.value(source), &why))
            << f.name.toStdString() << " (rotation " << f.rotation << "): " << why.toStdString();
    }
    EXPECT_EQ(seen.size(), mSprites.size());
}

const QStringList kRotatedTrimmed{"--enable-rotation", "--trim-mode", "Trim"};

INSTANTIATE_TEST_SUITE_P(
    ConsolePackedSheets, SplitRoundTrip,
    ::testing::Values(RoundTripCase{"cocos2d_v2", "cocos2d-v2", "plist", kRotatedTrimmed, true},
                      RoundTripCase{"cocos2d_x", "cocos2d-x", "plist", kRotatedTrimmed, true},
                      RoundTripCase{"json_hash", "json", "json", kRotatedTrimmed, true},
                      RoundTripCase{"json_array", "json-array", "json", kRotatedTrimmed, true},
                      RoundTripCase{"phaser_textures", "phaser", "json", kRotatedTrimmed, true},
                      RoundTripCase{"libgdx_newer", "libgdx", "atlas", kRotatedTrimmed, true},
                      RoundTripCase{"libgdx_legacy", "libgdx", "atlas",
                                    kRotatedTrimmed + QStringList{"--libgdx-legacy-output", "true"}, true},
                      RoundTripCase{"spine", "spine", "atlas", kRotatedTrimmed, true},
                      RoundTripCase{"flame", "flame", "atlas", kRotatedTrimmed, true},
                      RoundTripCase{"cocos2d_x_polygon", "cocos2d-x", "plist",
                                    {"--trim-mode", "Polygon", "--algorithm", "Polygon"}, false},
                      RoundTripCase{"json_polygon", "json", "json", {"--trim-mode", "Polygon", "--algorithm", "Polygon"},
                                    false},
                      RoundTripCase{"unity_texture2d", "unity-texture2d", "mwsheet", {"--trim-mode", "None"}, false}),
    [](const ::testing::TestParamInfo<RoundTripCase> &info) { return std::string(info.param.label); });

} // namespace
