#include "qrv_tools/online/AutoUpdater.h"
#include "qrv_tools/online/DownloadDialog.h"
#include "qrv_tools/online/Ed25519.h"

#include "UpdaterTestSupport.h"
#include "UpdateServerHarness.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Downloads land in a temporary folder of the test's own: TMPDIR points there meanwhile.
class UpdateDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        ed25519CreateKeyPair(publicKey, privateKey);
        body = QByteArray(70000, 'p') + QByteArray("\0end", 4);
        signature = ed25519Sign(body, publicKey, privateKey);
    }
    void TearDown() override
    {
        if (oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
    }

    QStringList savedFiles() const
    {
        QStringList files;
        QDirIterator it(tmp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }

    struct Outcome
    {
        int result = -1;
        QStringList finished;
        QList<SeenMessageBox> boxes;
    };

    // Runs one dialog until it closes; abortAtOnce presses Abort before any answer arrives.
    Outcome runDownload(const QString &url, const QString &sig, bool abortAtOnce = false)
    {
        Outcome outcome;
        MessageBoxRecorder boxes;
        auto *dialog = new DownloadDialog(url, publicKey, sig);
        QObject::connect(dialog, &DownloadDialog::downloadFinished, [&](const QString &path) { outcome.finished << path; });
        QSignalSpy closed(dialog, &QDialog::finished);
        dialog->show();
        if (abortAtOnce)
            dialog->abortButton->click();
        if (closed.isEmpty())
            closed.wait(20000);
        outcome.result = closed.isEmpty() ? -1 : closed.first().first().toInt();
        // Late replies must find nothing left to do: every reply the dialog started runs to its
        // end (and is handled) before the outcome is read.
        EXPECT_TRUE(testutils::LocalTestServer::waitForRepliesBelow(dialog)) << "a download still runs";
        outcome.boxes = boxes.boxes;
        delete dialog;
        return outcome;
    }

    QTemporaryDir tmp;
    QByteArray oldTmp;
    QString publicKey;
    QString privateKey;
    QByteArray body;
    QString signature;
    UpdateServerHarness server;
};

TEST_F(UpdateDownloadTest, verifiedPackageIsSavedInAPrivateFolderAndLaunched)
{
    server.serve(QStringLiteral("/files/setup-9.1.0.bin"), 200, body);
    QStringList launched;
    AutoUpdater updater;
    updater.setInstallerLauncher(std::make_unique<RecordingInstallerLauncher>(&launched));
    updater.setWindowCloser([] { return true; });

    MessageBoxRecorder boxes;
    auto *dialog = new DownloadDialog(server.url(QStringLiteral("/files/setup-9.1.0.bin")), publicKey, signature);
    QObject::connect(dialog, &DownloadDialog::downloadFinished, &updater, &AutoUpdater::installUpdate);
    QSignalSpy closed(dialog, &QDialog::finished);
    dialog->show();
    ASSERT_TRUE(closed.wait(20000));
    EXPECT_EQ(closed.first().first().toInt(), QDialog::Accepted);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    delete dialog;

    const QStringList files = savedFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(launched, files);
    const QFileInfo file(files.first());
    EXPECT_EQ(file.fileName(), "setup-9.1.0.bin");
    EXPECT_EQ(QFileInfo(file.absolutePath()).absolutePath(), QFileInfo(tmp.path()).absoluteFilePath());
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(file.absolutePath()) & others, QFileDevice::Permissions());
    EXPECT_EQ(QFile::permissions(file.absoluteFilePath()) & others, QFileDevice::Permissions());
    QFile saved(file.absoluteFilePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), body);
}

TEST_F(UpdateDownloadTest, redirectsAreFollowedAndTheNameComesFromTheFeed)
{
    server.serve(QStringLiteral("/files/real.bin"), 200, body);
    server.redirect(QStringLiteral("/latest/setup-9.1.0.bin"), QStringLiteral("../files/real.bin"));
    const Outcome outcome = runDownload(server.url(QStringLiteral("/latest/setup-9.1.0.bin")), signature);
    EXPECT_EQ(outcome.result, QDialog::Accepted);
    ASSERT_EQ(outcome.finished.size(), 1);
    EXPECT_EQ(QFileInfo(outcome.finished.first()).fileName(), "setup-9.1.0.bin");
    EXPECT_EQ(savedFiles(), outcome.finished);
}

TEST_F(UpdateDownloadTest, aRedirectLoopFailsAfterFive)
{
    for (int i = 0; i < 7; ++i)
        server.redirect(QStringLiteral("/r%1").arg(i), QStringLiteral("/r%1").arg(i + 1));
    server.serve(QStringLiteral("/r7"), 200, body);
    const Outcome five = runDownload(server.url(QStringLiteral("/r2")), signature);
    EXPECT_EQ(five.result, QDialog::Accepted);
    const Outcome six = runDownload(server.url(QStringLiteral("/r1")), signature);
    EXPECT_EQ(six.result, QDialog::Rejected);
    ASSERT_EQ(six.boxes.size(), 1);
    EXPECT_EQ(six.boxes.first().text, "Download failed");
    EXPECT_EQ(savedFiles().size(), 1);
}

struct RefusedDownloadCase
{
    const char *name;
    const char *box;
    const char *detail; // part of the box's text or informative text
};
void PrintTo(const RefusedDownloadCase &c, std::ostream *os) { *os << c.name; }

class RefusedDownload : public UpdateDownloadTest, public ::testing::WithParamInterface<RefusedDownloadCase>
{
};

TEST_P(RefusedDownload, nothingIsSaved)
{
    const RefusedDownloadCase &c = GetParam();
    const QString name = QString::fromLatin1(c.name);
    QByteArray flipped = body;
    flipped[100] = char(flipped[100] ^ 0x20);
    server.serve(QStringLiteral("/good.bin"), 200, body);
    server.serve(QStringLiteral("/flipped.bin"), 200, flipped);
    server.serve(QStringLiteral("/missing.bin"), 404, "not here");

    Outcome outcome;
    if (name == "flippedByte")
        outcome = runDownload(server.url(QStringLiteral("/flipped.bin")), signature);
    else if (name == "noSignature")
        outcome = runDownload(server.url(QStringLiteral("/good.bin")), QString());
    else if (name == "notFound")
        outcome = runDownload(server.url(QStringLiteral("/missing.bin")), signature);
    else if (name == "unknownCertificate")
        outcome = runDownload(server.tlsUrl(QStringLiteral("/good.bin")), signature);
    else if (name == "abort")
        outcome = runDownload(server.url(QStringLiteral("/good.bin")), signature, true);

    EXPECT_EQ(outcome.result, QDialog::Rejected);
    EXPECT_TRUE(outcome.finished.isEmpty());
    EXPECT_TRUE(savedFiles().isEmpty()) << savedFiles().join(' ').toStdString();
    if (!c.box) {
        EXPECT_TRUE(outcome.boxes.isEmpty());
        return;
    }
    ASSERT_EQ(outcome.boxes.size(), 1);
    EXPECT_EQ(outcome.boxes.first().text, c.box);
    const SeenMessageBox &box = outcome.boxes.first();
    if (c.detail) {
        EXPECT_TRUE(box.informativeText.contains(QString::fromLatin1(c.detail)) || box.text.contains(c.detail))
            << box.informativeText.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Download, RefusedDownload,
                         ::testing::Values(RefusedDownloadCase{"flippedByte", "Failed to verify download", "support"},
                                           RefusedDownloadCase{"noSignature", "Failed to verify download",
                                                               "Signature has invalid length"},
                                           RefusedDownloadCase{"notFound", "Download failed", "server replied"},
                                           RefusedDownloadCase{"unknownCertificate", "Download failed", "SSL"},
                                           RefusedDownloadCase{"abort", nullptr, nullptr}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(UpdatePackageName, lastPathSegmentWithoutSeparators)
{
    const struct
    {
        const char *url;
        const char *name;
    } cases[] = {
        {"https://h/dl/setup-7.3.msi", "setup-7.3.msi"},
        {"https://h/dl/setup-7.3.msi?token=a/b", "setup-7.3.msi"},
        {"https://h/dl/..%2F..%2Fevil.sh", "evil.sh"},
        {"https://h/dl/a%5Cb.bin", "ab.bin"},
        {"https://h/dl/..", "update"},
        {"https://h/dl/", "update"},
        {"https://h", "update"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(updatePackageFileName(QString::fromLatin1(c.url)), c.name) << c.url;
}

} // namespace
