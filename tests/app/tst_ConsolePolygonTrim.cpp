// A console publish with polygon trim: the cocos2d-x property list carries the traced
// vertices, their sheet positions and the triangles. Python's plistlib reads the file back,
// and every opaque pixel of each input sprite must lie in one of the written triangles. With
// the legacy polygon packer, the sprites' alphas drawn at their written positions must claim
// no sheet pixel twice.

#include "common/TestUtils.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Prints the plist named by the first argument as JSON on standard output, so the test can read
// the cocos2d-x data with QJsonDocument instead of parsing the plist itself.
const char *kPlistAsJson = R"(
import json, plistlib, sys
with open(sys.argv[1], 'rb') as f:
    print(json.dumps(plistlib.load(f)))
)";

// Reads whitespace-separated integers as x,y pairs. An odd trailing number is dropped, so "1 2 3 4
// 5" gives (1,2) and (3,4).
QList<QPoint> pointsOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<QPoint> points;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        points.append(QPoint(parts.at(i).toInt(), parts.at(i + 1).toInt()));
    return points;
}

// Reads every whitespace-separated token as one index, so "0 1 2 2 3 0" gives two triangles' worth
// of indices.
QList<int> indicesOf(const QString &text)
{
    QList<int> indices;
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        indices.append(part.toInt());
    return indices;
}

// Returns the sign of the cross product of b−a and p−a. For a=(0,0), b=(10,0), p=(5,5) the product
// is 10·5 − 0·5 = 50, giving 1.
qint64 sideOf(const QPoint &a, const QPoint &b, const QPointF &p)
{
    const double s = (b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x());
    return s > 0 ? 1 : s < 0 ? -1 : 0;
}

bool inTriangle(const QPoint &a, const QPoint &b, const QPoint &c, const QPointF &p)
{
    const qint64 s1 = sideOf(a, b, p);
    const qint64 s2 = sideOf(b, c, p);
    const qint64 s3 = sideOf(c, a, p);
    // Inside or on an edge when no two signs oppose each other, so triangles of either winding
    // count.
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

// Writes two painted sprites into the temporary sprites folder and keeps the same images in
// mSprites, keyed by file name, so the tests can compare the program's output against the exact
// input pixels.
class ConsolePolygonTrim : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        QDir(mDir.path()).mkpath("sprites");
        // A ring (outline and a hole large enough to outlast the default tolerance) and a
        // diagonal bar with anti-aliased edges.
        QImage ring(100, 100, QImage::Format_ARGB32);
        // A fill of 0 makes every pixel fully transparent, so only painted pixels carry alpha.
        ring.fill(0);
        {
            QPainter p(&ring);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(200, 40, 40), 8));
            // The 8-pixel pen spans roughly 2..10 in from each side, which leaves a transparent
            // disc around (50,50); the hole check at the end of the test depends on that disc.
            p.drawEllipse(QRectF(6, 6, 88, 88));
        }
        QImage bar(50, 30, QImage::Format_ARGB32);
        bar.fill(0);
        {
            QPainter p(&bar);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(40, 40, 200), 6));
            p.drawLine(QPointF(4, 26), QPointF(46, 4));
        }
        // The keys double as the frame names looked up in the published data, and QMap iterates
        // them in sorted order.
        mSprites = {{"ring.png", ring}, {"bar.png", bar}};
        for (auto it = mSprites.cbegin(); it != mSprites.cend(); ++it)
            ASSERT_TRUE(it.value().save(path("sprites/" + it.key())));
    }

    QString path(const QString &relative) const { return mDir.filePath(relative); }

    QTemporaryDir mDir;
    QMap<QString, QImage> mSprites;
};

// Rectangle packing and polygon packing both place traced sprites.
class ConsolePolygonTrimByAlgorithm : public ConsolePolygonTrim, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(ConsolePolygonTrimByAlgorithm, publishWritesVerticesAndTrianglesThatCoverTheSprites)
{
    const QString algorithm = QString::fromLatin1(GetParam());
    // section keeps the text before the first '-', so "Polygon-legacy" passes "Polygon" as the
    // algorithm and "MaxRects" is unchanged.
    QStringList args{"sprites", "--format", "cocos2d-x", "--data", "out/sheet.plist", "--sheet", "out/sheet.png",
                     "--trim-mode", "Polygon", "--algorithm", algorithm.section('-', 0, 0)};
    if (algorithm.endsWith("-legacy"))
        args << "--polygon-legacy-packer";
    // The child runs in the temporary directory, so "sprites" and "out/..." resolve there, and its
    // home and config directories point inside it.
    const auto r = testutils::runProgram(
        testutils::binPath("Mosaicry"), args,
        QStringList{"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
    const QImage sheet(path("out/sheet.png"));
    ASSERT_FALSE(sheet.isNull());

    // The Python check comes after the publish, so a failing publish still fails on machines
    // without Python.
    const QString python = testutils::python();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not found";
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromLatin1(kPlistAsJson), path("out/sheet.plist")});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QJsonObject frames =
        QJsonDocument::fromJson(process.readAllStandardOutput()).object().value("frames").toObject();
    ASSERT_EQ(frames.size(), 2);

    for (auto it = mSprites.cbegin(); it != mSprites.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject frame = frames.value(it.key()).toObject();
        const QList<QPoint> vertices = pointsOf(frame.value("vertices").toString());
        const QList<QPoint> uv = pointsOf(frame.value("verticesUV").toString());
        const QList<int> triangles = indicesOf(frame.value("triangles").toString());
        // A traced outline needs at least three vertices, and every index must name an existing
        // vertex before the coverage loop dereferences it.
        ASSERT_GE(vertices.size(), 3);
        ASSERT_EQ(uv.size(), vertices.size());
        ASSERT_FALSE(triangles.isEmpty());
        ASSERT_EQ(triangles.size() % 3, 0);
        for (int index : triangles)
            ASSERT_TRUE(index >= 0 && index < vertices.size()) << index;
        for (const QPoint &p : uv)
            EXPECT_TRUE(QRect(0, 0, sheet.width() + 1, sheet.height() + 1).contains(p));

        const QImage &image = it.value();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Every pixel with any alpha must be covered, including faint anti-aliased edge
                // pixels.
                if (qAlpha(image.pixel(x, y)) == 0)
                    continue;
                // Each pixel is tested at its centre, so pixel (3,7) is checked at (3.5,7.5)
                // against vertices taken in sprite coordinates.
                const QPointF centre(x + 0.5, y + 0.5);
                bool covered = false;
                for (qsizetype t = 0; t + 2 < triangles.size() && !covered; t += 3)
                    covered = inTriangle(vertices.at(triangles.at(t)), vertices.at(triangles.at(t + 1)),
                                         vertices.at(triangles.at(t + 2)), centre);
                ASSERT_TRUE(covered) << "pixel " << x << "," << y;
            }
    }
    // The ring keeps its hole: some transparent centre pixel lies in no triangle.
    const QJsonObject ring = frames.value("ring.png").toObject();
    const QList<QPoint> vertices = pointsOf(ring.value("vertices").toString());
    const QList<int> triangles = indicesOf(ring.value("triangles").toString());
    bool centreCovered = false;
    for (qsizetype t = 0; t + 2 < triangles.size(); t += 3)
        centreCovered |= inTriangle(vertices.at(triangles.at(t)), vertices.at(triangles.at(t + 1)),
                                    vertices.at(triangles.at(t + 2)), QPointF(50, 50));
    // The point (50,50) lies inside the transparent disc, so a polygon that filled in the ring's
    // hole would cover it.
    EXPECT_FALSE(centreCovered);
}

// The third value runs the polygon algorithm with the legacy packer flag added.
INSTANTIATE_TEST_SUITE_P(Algorithms, ConsolePolygonTrimByAlgorithm, ::testing::Values("MaxRects", "Polygon", "Polygon-legacy"));

// Rings with room in their holes and bars that fit into them: shapes a polygon packer nests,
// so a wrong offset or a missed collision shows as a shared pixel.
TEST_F(ConsolePolygonTrim, legacyPackerPublishKeepsSpritesApartUnturnedAndReportsProgress)
{
    // Four rings from 70 to 100 pixels across, with 5-pixel strokes, leave room inside for the
    // bars.
    for (int i = 0; i < 4; ++i) {
        QImage ring(70 + 10 * i, 70 + 10 * i, QImage::Format_ARGB32);
        ring.fill(0);
        QPainter p(&ring);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60 * i, 180, 40), 5));
        p.drawEllipse(QRectF(4, 4, ring.width() - 8, ring.height() - 8));
        p.end();
        mSprites.insert(QStringLiteral("ring%1.png").arg(i), ring);
    }
    // Six diagonal bars from 20×12 up to 40×22 pixels.
    for (int i = 0; i < 6; ++i) {
        QImage bar(20 + 4 * i, 12 + 2 * i, QImage::Format_ARGB32);
        bar.fill(0);
        QPainter p(&bar);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 40 * i, 200), 3));
        p.drawLine(QPointF(2, bar.height() - 2), QPointF(bar.width() - 2, 2));
        p.end();
        mSprites.insert(QStringLiteral("bar%1.png").arg(i), bar);
    }
    for (auto it = mSprites.cbegin(); it != mSprites.cend(); ++it)
        ASSERT_TRUE(it.value().save(path("sprites/" + it.key())));

    // --verbose makes the run print the "Packing: i / n" progress lines checked below, and the
    // shape padding of 1 keeps neighbouring shapes apart.
    const QStringList args{"sprites", "--format", "json", "--data", "out/sheet.json", "--sheet", "out/sheet.png",
                           "--trim-mode", "Polygon", "--algorithm", "Polygon", "--polygon-legacy-packer",
                           "--shape-padding", "1", "--verbose"};
    const auto r = testutils::runProgram(
        testutils::binPath("Mosaicry"), args,
        QStringList{"HOME=" + mDir.path(), "XDG_CONFIG_HOME=" + path("config")}, mDir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();

    // n is 12: the two sprites from SetUp plus the four rings and six bars.
    const qsizetype n = mSprites.size();
    const QString log = r.out + r.err;
    qsizetype from = 0;
    // Each search starts after the previous match, so "Packing: 1 / 12" through "Packing: 12 / 12"
    // must appear in that order; a missing or out-of-order line fails.
    for (qsizetype i = 1; i <= n; ++i) {
        const QString line = QStringLiteral("Packing: %1 / %2").arg(i).arg(n);
        const qsizetype at = log.indexOf(line, from);
        ASSERT_GE(at, 0) << "no \"" << line.toStdString() << "\" in order:\n" << log.toStdString();
        from = at + line.size();
    }

    // Converting to ARGB32 makes qAlpha read real alpha whatever format the PNG was saved in.
    const QImage sheet = QImage(path("out/sheet.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(sheet.isNull());
    QFile data(path("out/sheet.json"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QJsonObject frames = QJsonDocument::fromJson(data.readAll()).object().value("frames").toObject();
    ASSERT_EQ(frames.size(), n);

    // Owner of each sheet pixel, drawn from the input sprites' alphas.
    QList<int> owner(qsizetype(sheet.width()) * sheet.height(), -1);
    // index is the sprite's position in mSprites' sorted order and becomes the owner id written
    // into owner.
    int index = 0;
    for (auto it = mSprites.cbegin(); it != mSprites.cend(); ++it, ++index) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject frame = frames.value(it.key()).toObject();
        // Defaulting to true makes a missing "rotated" key fail the test just as a rotated frame
        // would.
        EXPECT_FALSE(frame.value("rotated").toBool(true));
        const QJsonObject rect = frame.value("frame").toObject();
        const QJsonObject source = frame.value("spriteSourceSize").toObject();
        // Subtracting the trim offset gives where the untrimmed sprite's (0,0) lands. With frame x
        // 100 and spriteSourceSize x 6, the origin is 94, so sprite pixel 10 sits at sheet x 104.
        const QPoint origin(rect.value("x").toInt() - source.value("x").toInt(),
                            rect.value("y").toInt() - source.value("y").toInt());
        const QImage &image = it.value();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                if (alpha == 0)
                    continue;
                const QPoint at = origin + QPoint(x, y);
                ASSERT_TRUE(sheet.rect().contains(at)) << "pixel " << x << "," << y << " off the sheet";
                // The owner list is row-major: its index is y · sheet width + x.
                int &claimed = owner[qsizetype(at.y()) * sheet.width() + at.x()];
                ASSERT_EQ(claimed, -1) << "pixel " << at.x() << "," << at.y() << " also belongs to sprite "
                                       << claimed;
                claimed = index;
                // The sheet pixel's alpha must equal the input alpha exactly, so nothing may be
                // blended, resampled or clipped there.
                ASSERT_EQ(qAlpha(sheet.pixel(at)), alpha) << "sheet pixel " << at.x() << "," << at.y();
            }
    }
}

} // namespace
