#include "qrv_tools/shell/About.h"

#include "qrv_tools/core/FileTools.h"
#include "qrv_tools/shell/TranslationManager.h"
#include "qrv_tools/widgets/WidgetUtils.h"
#include "qrv_tools/widgets/WindowScreenFit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QResource>
#include <QTextBrowser>

#include <algorithm>

namespace {

// The resource bundle keeps the text once per interface language under the one name and picks
// by the locale it is asked with; a plain open would ask with the system's locale, which need
// not be the language the user chose.
QByteArray aboutText()
{
    const QString path = QStringLiteral(":/about.html");
    const QResource text(path, QLocale(TranslationManager::instance().language()));
    if (text.isValid())
        return text.uncompressedData();
    return FileTools::readFile(path, false); // throws the error that names the file
}

// Where the picture leaves room for its words, in dialog pixels, and their colour.
constexpr QPointF kTaglineBaseline(117, 107);
constexpr int kTaglineRoom = 250;
constexpr QPointF kVersionWordBaseline(380, 80);
constexpr QSize kDesignSize(600, 370);
constexpr QRect kBrowserPlace(200, 145, 381, 144);
constexpr int kVersionLabelTop = 57;
constexpr QSize kVersionLabelSize(120, 30);
constexpr int kVersionLabelPoints = 16;

QString versionLabelStyle(double scale)
{
    return QStringLiteral("QLabel { color:#334a5a; font: %1pt \"Arial\"; }").arg(qMax(6, qRound(kVersionLabelPoints * scale)));
}

QRect scaled(const QRect &rect, double scale)
{
    return {qRound(rect.x() * scale), qRound(rect.y() * scale), qRound(rect.width() * scale), qRound(rect.height() * scale)};
}
const QColor kPictureTextColor(0x33, 0x4a, 0x5a);

// The font of the given pixel size, smaller where a long translation would run past its room.
QFont fittedFont(const QFont &base, int pixelSize, const QString &text, int room)
{
    QFont font(base);
    for (int size = pixelSize; size >= 10; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    return font;
}

} // namespace

QStringList About::paintedTexts()
{
    return {//: Shown under the program's name in the About picture
            tr("Sprite sheet packer"),
            //: Shown in the About picture before the version number
            tr("Version")};
}

int About::versionLabelX(const QString &applicationName)
{
    static const QList<QPair<QString, int>> positions = {
        {QStringLiteral("Glossway"), 380},   {QStringLiteral("Mosaicry"), 460},
        {QStringLiteral("Vexelcraft"), 460}, {QStringLiteral("Mosaicry3D"), 510},
        {QStringLiteral("Lumivane"), 500},   {QStringLiteral("Threadvale"), 510}};
    for (const auto &entry : positions) {
        if (entry.first == applicationName)
            return entry.second;
    }
    return 470;
}

About::About(QWidget *parent) : QDialog(parent), mForm(std::make_unique<Form>())
{
    mPicture = loadHiDpiPixmap(QStringLiteral(":/AboutBox.png"), devicePixelRatioF(), -1, -1);

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("About"));
    setWindowModality(Qt::NonModal);
    resize(600, 370);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setMinimumSize(600, 370);
    setMaximumSize(600, 370);
    //: Window title of the About box
    setWindowTitle(tr("About"));

    mForm->textBrowser = new QTextBrowser(this);
    mForm->textBrowser->setObjectName(QStringLiteral("textBrowser"));
    mForm->textBrowser->setGeometry(200, 145, 381, 144);
    mForm->textBrowser->setFrameShape(QFrame::Box);
    mForm->textBrowser->setFrameShadow(QFrame::Plain);
    mForm->textBrowser->setLineWidth(1);

    mForm->label = new QLabel(this);
    mForm->label->setObjectName(QStringLiteral("label"));
    mForm->label->setGeometry(470, 57, 120, 30);
    mForm->label->setStyleSheet(versionLabelStyle(1));
    mForm->label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);

    mForm->textBrowser->setStyleSheet(QStringLiteral("QTextBrowser { background-color: white; color: black; }"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    mForm->textBrowser->setText(QString::fromUtf8(aboutText()));
    mForm->textBrowser->setOpenExternalLinks(true);

    mForm->label->setText(QCoreApplication::applicationVersion());
    setWindowTitle(QStringLiteral("About ") + QCoreApplication::applicationName());
    mForm->label->move(versionLabelX(QCoreApplication::applicationName()), mForm->label->y());
    setMinimumHeight(370);
    setMinimumWidth(600);
}

About::~About() = default;

void About::showEvent(QShowEvent *event)
{
    // Smaller as a whole rather than cut, or placed against the screen's edge, on a small screen
    // at a large scale.
    fitInto(windowClientRoom(this));
    QDialog::showEvent(event);
}

void About::fitInto(const QSize &room)
{
    const double scale =
        std::min({1.0, double(room.width()) / kDesignSize.width(), double(room.height()) / kDesignSize.height()});
    if (scale == mScale)
        return;
    mScale = scale;
    setFixedSize(qRound(kDesignSize.width() * scale), qRound(kDesignSize.height() * scale));
    mForm->textBrowser->setGeometry(scaled(kBrowserPlace, scale));
    mForm->label->setGeometry(scaled(
        QRect(QPoint(versionLabelX(QCoreApplication::applicationName()), kVersionLabelTop), kVersionLabelSize), scale));
    mForm->label->setStyleSheet(versionLabelStyle(scale));
}

void About::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), mPicture);
        // The picture holds no words, so they follow the interface's language.
        const QStringList words = paintedTexts();
        painter.scale(mScale, mScale);
        painter.setPen(kPictureTextColor);
        painter.setFont(fittedFont(font(), 16, words.at(0), kTaglineRoom));
        painter.drawText(kTaglineBaseline, words.at(0));
        const int versionRoom = versionLabelX(QCoreApplication::applicationName()) - int(kVersionWordBaseline.x()) - 6;
        painter.setFont(fittedFont(font(), 14, words.at(1), versionRoom));
        painter.drawText(kVersionWordBaseline, words.at(1));
    }
    QDialog::paintEvent(event);
}
