#include "ui/InstallCommandLineTool.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

InstallCommandLineTool::InstallCommandLineTool()
    : QDialog(nullptr)
{
    setWindowTitle(tr("Install Command Line Tool"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    mTextEdit = new QTextEdit(this);
    mTextEdit->setReadOnly(true);
    const QString text = richText(QCoreApplication::applicationDirPath());
    mTextEdit->setHtml(text);
    // Measured on a copy: the view lays its own document out to its current width.
    QTextDocument measured;
    measured.setDefaultFont(mTextEdit->font());
    measured.setHtml(text);
    measured.setTextWidth(600);
    mTextEdit->setMinimumSize(measured.size().toSize() + QSize(10, 10));
    layout->addWidget(mTextEdit);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 4, 10, 10);
    buttons->addStretch();
    auto *ok = new QPushButton(tr("Ok"), this);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

InstallCommandLineTool::~InstallCommandLineTool() = default;

QString InstallCommandLineTool::pathCommand(const QString &folder)
{
    QString quoted = folder;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QStringLiteral("export PATH='%1':\"$PATH\"").arg(quoted);
}

QString InstallCommandLineTool::richText(const QString &folder)
{
    const QString block = QStringLiteral("<div style=\"margin: 10px\">");
    const QString code = QStringLiteral("<div style=\"margin: 10px; white-space: pre-wrap\"><tt>%1</tt></div>");
    const QString text
        = block + QStringLiteral("<h1>") + tr("Install Command Line Tool") + QStringLiteral("</h1>")
          + QStringLiteral("<p>")
          + tr("Installing the command line client will allow you to use Mosaicry from the terminal, inside scripts "
               "or make files.")
          + QStringLiteral("</p><p>") + tr("Add the following path to your system path:") + QStringLiteral("</p>")
          + code.arg(folder.toHtmlEscaped()) + QStringLiteral("<p>")
          + tr("You can do this by adding the following line to your scripts calling Mosaicry:")
          + QStringLiteral("</p>") + code.arg(pathCommand(folder).toHtmlEscaped()) + QStringLiteral("</div>");
    return text;
}
