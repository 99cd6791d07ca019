#include "TextureFixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

namespace texturefixtures {

namespace {

QString runConsole(const QString &mosaicry, const QString &folder, const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), folder + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), folder + QStringLiteral("/cache"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(mosaicry, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("Mosaicry %1 failed: %2%3")
            .arg(args.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAllStandardOutput()),
                 QString::fromLocal8Bit(process.readAllStandardError()));
    return QString();
}

} // namespace

Files make(const QString &folder, const QString &mosaicry)
{
    Files files;
    QDir dir(folder);
    // Colour, alpha and a pattern that shows any shift, flip or channel swap.
    QImage sheet(512, 256, QImage::Format_ARGB32);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.setPixel(x, y, qRgba((x * 255) / 511, (y * 255) / 255, ((x / 32 + y / 32) % 2) * 200 + 40,
                                       x < 64 ? 0 : (y < 128 ? 255 : 160)));
    if (!sheet.save(dir.filePath(QStringLiteral("sheet.png")))) {
        files.problem = QStringLiteral("cannot write sheet.png");
        return files;
    }
    files.protectedCcz = dir.filePath(QStringLiteral("protected.pvr.ccz"));
    files.plainCcz = dir.filePath(QStringLiteral("plain.pvr.ccz"));
    files.plainGz = dir.filePath(QStringLiteral("plain.pvr.gz"));
    files.ktx = dir.filePath(QStringLiteral("sheet.ktx"));
    files.damaged = dir.filePath(QStringLiteral("damaged.pvr.ccz"));
    const QList<QStringList> runs = {
        {QStringLiteral("protected.pvr.ccz"), QStringLiteral("pvr3ccz"), QString::fromLatin1(kKey)},
        {QStringLiteral("plain.pvr.ccz"), QStringLiteral("pvr3ccz"), QString()},
        {QStringLiteral("plain.pvr.gz"), QStringLiteral("pvr3gz"), QString()},
        {QStringLiteral("sheet.ktx"), QStringLiteral("ktx"), QString()},
    };
    for (const QStringList &run : runs) {
        QStringList args = {QStringLiteral("--convert-texture"), QStringLiteral("sheet.png"), run.at(0),
                            QStringLiteral("--texture-format"), run.at(1), QStringLiteral("--pixel-format"),
                            QStringLiteral("RGBA8888")};
        if (!run.at(2).isEmpty())
            args << QStringLiteral("--content-protection") << run.at(2);
        files.problem = runConsole(mosaicry, folder, args);
        if (!files.problem.isEmpty())
            return files;
    }
    // The plain pvr.ccz with its compressed data cut short.
    QFile plain(files.plainCcz);
    if (!plain.open(QIODevice::ReadOnly)) {
        files.problem = QStringLiteral("cannot read plain.pvr.ccz");
        return files;
    }
    QFile damaged(files.damaged);
    if (!damaged.open(QIODevice::WriteOnly) || damaged.write(plain.read(64)) != 64)
        files.problem = QStringLiteral("cannot write damaged.pvr.ccz");
    return files;
}

} // namespace texturefixtures
