#include "qrv_tools/shell/MessageBoxes.h"

#include "qrv_tools/shell/GSvgPixmap.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {
// A box of up to this many lines fits a small screen at double scale with its buttons; a longer
// text shows this many of its lines.
constexpr int kMostLines = 24;
constexpr int kShownLines = 18;
// Characters of a line before the box wraps it.
constexpr int kLineLength = 90;

int wrappedLines(const QString &line)
{
    return std::max(1, int((line.size() + kLineLength - 1) / kLineLength));
}

// The first lines of a text and whether anything was left out; the whole text as plain text.
bool shorten(QString &text, Qt::TextFormat format, QString *whole)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    static const QRegularExpression richBreak(QStringLiteral("<br\\s*/?>|\\n"), QRegularExpression::CaseInsensitiveOption);
    const QStringList lines = rich ? text.split(richBreak) : text.split(QLatin1Char('\n'));
    int total = 0;
    for (const QString &line : lines)
        total += wrappedLines(line);
    if (total <= kMostLines)
        return false;
    *whole = rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    QStringList shown;
    int used = 0;
    for (const QString &line : lines) {
        used += wrappedLines(line);
        if (used > kShownLines) {
            // One line longer than the whole room still shows its beginning.
            if (shown.isEmpty() && !rich)
                shown << line.left(kShownLines * kLineLength);
            break;
        }
        shown << line;
    }
    const QString separator = rich ? QStringLiteral("<br/>") : QStringLiteral("\n");
    text = shown.join(separator) + separator + QChar(0x2026);
    return true;
}

int runMessageBox(const char *iconFile, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                  const QString &text, const QString &informativeText, Qt::TextFormat format = Qt::AutoText)
{
    QMessageBox box(QApplication::activeWindow());
    box.setTextFormat(format);
    box.setIconPixmap(GSvgPixmap(QString::fromLatin1(iconFile)));
    box.setStandardButtons(buttons);
    box.setDefaultButton(defaultButton);
    box.setText(text);
    box.setInformativeText(informativeText + QLatin1Char('\n'));
    shortenLongMessage(box);
    if (format != Qt::AutoText) {
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(format);
    }
    return box.exec();
}
} // namespace

int showCriticalMessage(const QString &text, const QString &informativeText)
{
    return runMessageBox(":qrv_icons/messagebox/critical.svg", QMessageBox::Ok, QMessageBox::Ok, text, informativeText);
}

int showWarningMessage(const QString &text, const QString &informativeText)
{
    return runMessageBox(":qrv_icons/messagebox/warning.svg", QMessageBox::Ok, QMessageBox::Ok, text, informativeText);
}

int showInformationMessage(const QString &text, const QString &informativeText)
{
    return runMessageBox(":qrv_icons/messagebox/info.svg", QMessageBox::Ok, QMessageBox::Ok, text, informativeText);
}

int showQuestionMessage(const QString &text, const QString &informativeText)
{
    return runMessageBox(":qrv_icons/messagebox/question.svg", QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                         text, informativeText);
}

int showPlainTextWarningMessage(const QString &text, const QString &informativeText)
{
    return runMessageBox(":qrv_icons/messagebox/warning.svg", QMessageBox::Ok, QMessageBox::Ok, text, informativeText,
                         Qt::PlainText);
}

int showPlainTextCriticalMessage(const QString &text, const QString &informativeText)
{
    return runMessageBox(":qrv_icons/messagebox/critical.svg", QMessageBox::Ok, QMessageBox::Ok, text, informativeText,
                         Qt::PlainText);
}

void shortenLongMessage(QMessageBox &box)
{
    QString text = box.text();
    QString informative = box.informativeText();
    QString wholeText;
    QString wholeInformative;
    const bool shortText = shorten(text, box.textFormat(), &wholeText);
    const bool shortInformative = shorten(informative, box.textFormat(), &wholeInformative);
    if (!shortText && !shortInformative)
        return;
    if (shortText)
        box.setText(text);
    if (shortInformative)
        box.setInformativeText(informative);
    QStringList details;
    for (const QString &whole : {wholeText, wholeInformative})
        if (!whole.isEmpty())
            details << whole;
    box.setDetailedText(details.join(QStringLiteral("\n\n")));
}
