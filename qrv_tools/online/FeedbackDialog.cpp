#include "qrv_tools/online/FeedbackDialog.h"

#include "qrv_tools/shell/ApplicationTheme.h"
#include "qrv_tools/shell/GApplicationAddons.h"
#include "qrv_tools/shell/GFileDialog.h"
#include "qrv_tools/core/GLogStream.h"
#include "qrv_tools/shell/GSvgPixmap.h"
#include "qrv_tools/core/GlobalSettings.h"
#include "qrv_tools/core/SimpleXmlWriter.h"
#include "qrv_tools/core/SystemInquiry.h"
#include "qrv_tools/widgets/GScrollingPage.h"
#include "qrv_tools/widgets/GSpinner.h"
#include "qrv_tools/widgets/WidgetUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTabBar>
#include <QTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFeedbackMaxRedirects = 3;

enum FeedbackTab { QuickFeedbackTab = 0, SupportTab = 1, FeatureTab = 2, BugTab = 3 };

QTextEdit *feedbackTextField(const QString &objectName)
{
    auto *field = new QTextEdit;
    field->setObjectName(objectName);
    field->setAcceptRichText(false);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return field;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host()
        && a.port(a.scheme() == QLatin1String("https") ? 443 : 80) == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

FeedbackPage::FeedbackPage(QWidget *parent, const QString &pictureName)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setPixmap(GSvgPixmap(QStringLiteral(":/qrv_tools/feedback/%1").arg(pictureName), QSize(115, 290)));
    picture->setFixedWidth(115);
    picture->setAlignment(Qt::AlignTop);
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    layout->addWidget(picture);
    mContentLayout = new QVBoxLayout;
    layout->addLayout(mContentLayout, 1);
    setThemedStyleSheet(this, [] { return QStringLiteral("QTextEdit { border: 1px solid palette(dark); }"); });
}

bool isValidEmailAddress(const QString &text)
{
    static const QRegularExpression expression(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return expression.match(text.trimmed()).hasMatch();
}

FeedbackDialog::FeedbackDialog(QWidget *parent)
    : FeedbackDialog(parent, {}, {}, QString())
{
}

FeedbackDialog::FeedbackDialog(QWidget *parent, const QVariantMap &additionalItems, const QStringList &additionalLabels)
    : FeedbackDialog(parent, additionalItems, additionalLabels, QString())
{
}

FeedbackDialog::FeedbackDialog(QWidget *parent, const QVariantMap &additionalItems,
                               const QStringList &additionalLabels, const QString &crashLog)
    : QDialog(parent)
    , mAdditionalItems(additionalItems)
    , mAdditionalLabels(additionalLabels)
    , mCrashLog(crashLog)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *mainLayout = new QVBoxLayout(this);
    setModal(true);
    setWindowModality(Qt::WindowModal);

    if (isCrashReporter()) {
        buildCrashPage();
    } else {
        //: Window title of the feedback dialog (a noun)
        setWindowTitle(tr("Feedback"));
        buildTabs();
        buildMailRow(mainLayout);
    }

    updateEmailHints();

    const QString labels = mAdditionalLabels.isEmpty()
        ? QString()
        : QStringLiteral(", ") + mAdditionalLabels.join(QStringLiteral(", ")).toHtmlEscaped();
    auto *consent = new QLabel(
        //: %1 is empty or more items sent, each after a comma (e.g. ", exporter"); %2 is the web address of the privacy policy
        tr("By clicking \"Send\" you agree that the data entered above, together with the application name and "
           "version, the operating system%1, is sent to us over an encrypted connection and stored to answer "
           "your request, as our <a href='%2'>privacy policy</a> describes. You can withdraw this consent at any "
           "time for the future.")
            .arg(labels, applicationUrlProvider()->redirectUrl(QStringLiteral("privacy")).toString().toHtmlEscaped()),
        this);
    consent->setObjectName(QStringLiteral("feedbackConsent"));
    consent->setWordWrap(true);
    consent->setOpenExternalLinks(true);
    mainLayout->addWidget(consent);

    auto *buttons = new QDialogButtonBox(this);
    //: Button: sends the message
    mSendButton = buttons->addButton(tr("Send"), QDialogButtonBox::AcceptRole);
    mSendButton->setObjectName(QStringLiteral("feedbackSend"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &FeedbackDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FeedbackDialog::reject);
    mainLayout->addWidget(buttons);

    mNetwork = new QNetworkAccessManager;
    connect(mNetwork, &QNetworkAccessManager::finished, this, &FeedbackDialog::replyFinished);
    connect(mNetwork, &QNetworkAccessManager::sslErrors, this, &FeedbackDialog::sslErrors);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    // On a small screen at a large scale the page scrolls, and the consent and the buttons stay
    // below it; where there is room the dialog opens with the page whole and space to type.
    int scrolledAway = 0;
    for (const GScrollingPage *page : findChildren<GScrollingPage *>())
        scrolledAway = std::max(scrolledAway, page->wholePageSize().height() - page->minimumSizeHint().height());
    const QSize minimum = minimumSizeHint();
    resize(minimum.width(), minimum.height() + scrolledAway + 100);
    updateSendButton();
}

FeedbackDialog::~FeedbackDialog()
{
    if (mReply)
        mReply->abort();
    delete mNetwork;
}

void FeedbackDialog::buildTabs()
{
    mTabs = new QTabWidget(this);
    installWheelEater(mTabs->tabBar());
    layout()->addWidget(mTabs);

    auto *quick = new FeedbackPage(mTabs, QStringLiteral("feedback.svg"));
    quick->contentLayout()->addWidget(new QLabel(tr("What do you like, what can we do better?")));
    mMessage = feedbackTextField(QStringLiteral("feedbackMessage"));
    quick->contentLayout()->addWidget(mMessage);
    mTabs->addTab(new GScrollingPage(quick), tr("Quick Feedback"));

    auto *support = new FeedbackPage(mTabs, QStringLiteral("question.svg"));
    //: Label of a one-line field: the subject of the message
    support->contentLayout()->addWidget(new QLabel(tr("Topic:")));
    mSupportTopic = new QLineEdit;
    support->contentLayout()->addWidget(mSupportTopic);
    support->contentLayout()->addWidget(new QLabel(tr("Your question:")));
    mQuestion = feedbackTextField(QStringLiteral("supportQuestion"));
    support->contentLayout()->addWidget(mQuestion);
    auto *knowledgeBase = new QLabel(tr("Have you checked our <a href='%1'>knowledge base</a>?")
                                         .arg(applicationUrlProvider()->supportUrl().toString().toHtmlEscaped()));
    knowledgeBase->setOpenExternalLinks(true);
    support->contentLayout()->addWidget(knowledgeBase);
    mTabs->addTab(new GScrollingPage(support), tr("Support Question"));

    auto *feature = new FeedbackPage(mTabs, QStringLiteral("idea.svg"));
    feature->contentLayout()->addWidget(new QLabel(tr("Topic:")));
    mFeatureTopic = new QLineEdit;
    feature->contentLayout()->addWidget(mFeatureTopic);
    feature->contentLayout()->addWidget(new QLabel(tr("What feature would you like to see added or improved?")));
    mRequest = feedbackTextField(QStringLiteral("featureRequest"));
    feature->contentLayout()->addWidget(mRequest);
    auto *importanceRow = new QHBoxLayout;
    importanceRow->addWidget(new QLabel(tr("How important is this to you?")));
    mImportance = new QComboBox;
    mImportance->addItems({
        //: An answer to "How important is this to you?" (a requested feature)
        tr("Nice to have"),
        //: An answer to "How important is this to you?" (a requested feature)
        tr("Very important"),
        //: An answer to "How important is this to you?": without the feature the product is of no use to the user
        tr("Deal breaker")});
    importanceRow->addWidget(mImportance);
    importanceRow->addStretch();
    feature->contentLayout()->addLayout(importanceRow);
    //: Tab title in the feedback dialog (a noun)
    mTabs->addTab(new GScrollingPage(feature), tr("Feature Request"));

    auto *bug = new FeedbackPage(mTabs, QStringLiteral("bug.svg"));
    bug->contentLayout()->addWidget(new QLabel(tr("Topic:")));
    mBugTopic = new QLineEdit;
    bug->contentLayout()->addWidget(mBugTopic);
    bug->contentLayout()->addWidget(new QLabel(tr("What did you expect to happen? What happened instead?")));
    mExpected = feedbackTextField(QStringLiteral("bugExpected"));
    bug->contentLayout()->addWidget(mExpected);
    bug->contentLayout()->addWidget(new QLabel(tr("What steps will reproduce this problem?")));
    mReproduce = feedbackTextField(QStringLiteral("bugReproduce"));
    bug->contentLayout()->addWidget(mReproduce);
    mCritical = new QCheckBox(tr("This is a critical bug"));
    bug->contentLayout()->addWidget(mCritical);
    mTabs->addTab(new GScrollingPage(bug), tr("Bug Report"));

    for (QTextEdit *field : {mMessage, mQuestion, mRequest, mExpected, mReproduce})
        connect(field, &QTextEdit::textChanged, this, &FeedbackDialog::updateSendButton);
    for (QLineEdit *topic : {mSupportTopic, mFeatureTopic, mBugTopic})
        connect(topic, &QLineEdit::textEdited, this, &FeedbackDialog::updateSendButton);
    connect(mTabs, &QTabWidget::currentChanged, this, &FeedbackDialog::currentTabChanged);
}

void FeedbackDialog::buildCrashPage()
{
    const QString name = QGuiApplication::applicationDisplayName();
    //: Window title; %1 is the application name
    setWindowTitle(tr("%1 crash reporter").arg(name));
    setWindowIcon(QIcon());
    auto *page = new FeedbackPage(this, QStringLiteral("bug.svg"));
    layout()->addWidget(new GScrollingPage(page, this));
    auto *sorry = new QLabel(
        //: %1 is the application name
        tr("<b>Sorry, %1 crashed!</b><br><br>Please describe what you did just before the crash. (optional)")
            .arg(name.toHtmlEscaped()));
    sorry->setWordWrap(true);
    page->contentLayout()->addWidget(sorry);
    mCrashDescription = feedbackTextField(QStringLiteral("crashDescription"));
    page->contentLayout()->addWidget(mCrashDescription);
    page->contentLayout()->addWidget(new QLabel(tr("You are sending the following information:")));
    mCrashInformation = new QTextEdit;
    mCrashInformation->setObjectName(QStringLiteral("crashInformation"));
    mCrashInformation->setReadOnly(true);
    mCrashInformation->setLineWrapMode(QTextEdit::NoWrap);
    mCrashInformation->setPlainText(
        tr("Compressed crash report (size %1 kB)\n\nContaining:\n  - the signal and the fault address\n"
           "  - the call stack of the crashed thread (library and offset of each frame)\n"
           "  - the loaded libraries\n  - the program version\n"
           "Does not contain project data or process memory!\n")
            .arg(mCrashLog.size() / 1024));
    // Show the whole list without scrolling: it is what the user agrees to send. Only a screen
    // too narrow for its longest line makes it scroll sideways rather than push the dialog off.
    const QFontMetrics metrics(mCrashInformation->font());
    int widest = 0;
    const QStringList lines = mCrashInformation->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int wholeWidth = widest + 2 * metrics.averageCharWidth() + 8;
    const int width = screen() ? std::min(wholeWidth, screen()->availableGeometry().width() * 2 / 3) : wholeWidth;
    int height = metrics.lineSpacing() * int(lines.size() + 1);
    if (width < wholeWidth)
        height += mCrashInformation->horizontalScrollBar()->sizeHint().height();
    mCrashInformation->setMinimumSize(width, height);
    page->contentLayout()->addWidget(mCrashInformation);
    buildMailRow(page->contentLayout());
}

void FeedbackDialog::buildMailRow(QVBoxLayout *layout)
{
    mMailError = new QLabel(this);
    mMailError->setObjectName(QStringLiteral("feedbackMailError"));
    mMailError->setStyleSheet(QStringLiteral("color:red"));
    mMailError->setWordWrap(true);
    mMailError->hide();
    layout->addWidget(mMailError);

    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("Your &email:"));
    mMail = new QLineEdit;
    mMail->setObjectName(QStringLiteral("feedbackMail"));
    mMail->setText(GlobalSettings().feedBackMail());
    label->setBuddy(mMail);
    row->addWidget(label);
    row->addWidget(mMail);
    layout->addLayout(row);

    mMailErrorTimer = new QTimer(this);
    mMailErrorTimer->setObjectName(QStringLiteral("feedbackMailErrorTimer"));
    mMailErrorTimer->setSingleShot(true);
    mMailErrorTimer->setInterval(1500);
    connect(mMailErrorTimer, &QTimer::timeout, this, [this] {
        const QString mail = mMail->text().trimmed();
        mMailError->setVisible(!mail.isEmpty() && !isValidEmailAddress(mail));
    });
    connect(mMail, &QLineEdit::textChanged, this, &FeedbackDialog::updateSendButton);
}

void FeedbackDialog::updateEmailHints()
{
    const int tab = mTabs ? mTabs->currentIndex() : -1;
    if (isCrashReporter())
        mMail->setPlaceholderText(tr("Optional: so we can tell you when it's fixed"));
    else if (tab == SupportTab)
        mMail->setPlaceholderText(tr("Required: we answer by email"));
    else if (tab == FeatureTab || tab == BugTab)
        mMail->setPlaceholderText(tr("Optional: so we can ask follow-up questions"));
    else
        //: Placeholder text of the email address field
        mMail->setPlaceholderText(tr("Optional"));
    mMailError->setText(tab == SupportTab && !isCrashReporter()
                            ? tr("Please enter a valid email address:")
                            : tr("Please enter a valid email address or leave the field empty:"));
}

void FeedbackDialog::currentTabChanged(int)
{
    updateEmailHints();
    updateSendButton();
}

void FeedbackDialog::updateSendButton()
{
    if (!mSendButton || !mMail)
        return;
    const auto blank = [](const QString &text) { return text.trimmed().isEmpty(); };
    bool empty = false;
    const int tab = mTabs ? mTabs->currentIndex() : -1;
    if (!isCrashReporter()) {
        switch (tab) {
        case QuickFeedbackTab: empty = blank(mMessage->toPlainText()); break;
        case SupportTab: empty = blank(mQuestion->toPlainText()) && blank(mSupportTopic->text()); break;
        case FeatureTab: empty = blank(mRequest->toPlainText()) && blank(mFeatureTopic->text()); break;
        case BugTab:
            empty = blank(mExpected->toPlainText()) && blank(mReproduce->toPlainText()) && blank(mBugTopic->text());
            break;
        default: break;
        }
    }
    const QString mail = mMail->text().trimmed();
    bool complete = true;
    if (mail.isEmpty() || isValidEmailAddress(mail)) {
        mMailErrorTimer->stop();
        mMailError->hide();
        if (tab == SupportTab && !isCrashReporter() && mail.isEmpty())
            complete = false;
    } else {
        if (mMailError->isHidden())
            mMailErrorTimer->start();
        complete = false;
    }
    mSendButton->setEnabled(!empty && complete);
}

QByteArray FeedbackDialog::feedbackDocument() const
{
    QByteArray document;
    SimpleXmlWriter writer(document, QStringLiteral("feedback"), {{QStringLiteral("version"), QStringLiteral("1.0")}});
    writer.writeTextElement(QStringLiteral("os"), SystemInquiry::instance()->osDescription());
    writer.writeTextElement(QStringLiteral("mail"), mMail->text().trimmed());
    writer.writeTextElement(QStringLiteral("appName"), QCoreApplication::applicationName());
    writer.writeTextElement(QStringLiteral("appVersion"), QCoreApplication::applicationVersion());
    writer.startElement(QStringLiteral("additional"));
    for (auto it = mAdditionalItems.constBegin(); it != mAdditionalItems.constEnd(); ++it) {
        writer.writeTextElement(QStringLiteral("key"), it.key());
        writer.addElement(QStringLiteral("value"), it.value());
    }
    writer.endElement();
    if (isCrashReporter()) {
        writer.writeTextElement(QStringLiteral("type"), QStringLiteral("crash"));
        writer.startElement(QStringLiteral("crash"));
        writer.writeTextElement(QStringLiteral("description"),
                                mCrashDescription->toPlainText() + QStringLiteral("\n\nOverlayIcons: ")
                                    + GFileDialog::shellIconOverlayIdentifiers().join(QStringLiteral(", ")));
        writer.writeTextElement(QStringLiteral("log"), mCrashLog);
        writer.endElement();
        writer.close();
        return document;
    }
    switch (mTabs->currentIndex()) {
    case SupportTab:
        writer.writeTextElement(QStringLiteral("type"), QStringLiteral("question"));
        writer.startElement(QStringLiteral("support"));
        writer.writeTextElement(QStringLiteral("question"), mQuestion->toPlainText());
        writer.writeTextElement(QStringLiteral("topic"), mSupportTopic->text());
        break;
    case FeatureTab:
        writer.writeTextElement(QStringLiteral("type"), QStringLiteral("feature"));
        writer.startElement(QStringLiteral("feature"));
        writer.writeTextElement(QStringLiteral("request"), mRequest->toPlainText());
        writer.writeTextElement(QStringLiteral("urgency"), mImportance->currentText());
        writer.writeTextElement(QStringLiteral("topic"), mFeatureTopic->text());
        break;
    case BugTab:
        writer.writeTextElement(QStringLiteral("type"), QStringLiteral("bug"));
        writer.startElement(QStringLiteral("bug"));
        writer.writeTextElement(QStringLiteral("expected"), mExpected->toPlainText());
        writer.writeTextElement(QStringLiteral("reproduce"), mReproduce->toPlainText());
        writer.writeTextElement(QStringLiteral("critical"), mCritical->isChecked() ? QStringLiteral("yes") : QStringLiteral("no"));
        writer.writeTextElement(QStringLiteral("topic"), mBugTopic->text());
        break;
    default:
        writer.writeTextElement(QStringLiteral("type"), QStringLiteral("feedback"));
        writer.startElement(QStringLiteral("feedback"));
        writer.writeTextElement(QStringLiteral("message"), mMessage->toPlainText());
        break;
    }
    writer.endElement();
    writer.close();
    return document;
}

void FeedbackDialog::accept()
{
    mRedirects = 0;
    sendFeedback(applicationUrlProvider()->feedbackUrl());
}

void FeedbackDialog::sendFeedback(QUrl url)
{
    mReplyAddress = mMail->text().trimmed();
    if (mReplyAddress.isEmpty() || isValidEmailAddress(mReplyAddress))
        GlobalSettings().setFeedBackMail(mReplyAddress);
    if (!mSendingWindow) {
        mSendingWindow = new QDialog(this, Qt::Sheet);
        mSendingWindow->setObjectName(QStringLiteral("feedbackSendingWindow"));
        mSendingWindow->setWindowTitle(tr("Sending feedback"));
        auto *row = new QHBoxLayout(mSendingWindow);
        row->addWidget(new QLabel(tr("Sending feedback...")));
        auto *spinner = new GSpinner(mSendingWindow);
        spinner->start();
        row->addWidget(spinner);
    }
    mSendingWindow->show();
    if (mRedirects == 0)
        mFirstUrl = url;
    post(url);
}

void FeedbackDialog::post(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Redirects are followed by hand: the document goes again only to the same origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    mReply = mNetwork->post(request, feedbackDocument());
}

void FeedbackDialog::replyFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply != mReply)
        return;
    const QVariant redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (redirect.isValid() && reply->error() == QNetworkReply::NoError) {
        const QUrl target = reply->url().resolved(redirect.toUrl());
        if (mRedirects < kFeedbackMaxRedirects && sameOrigin(target, mFirstUrl)) {
            ++mRedirects;
            post(target);
            return;
        }
        qrvWarning() << "feedback: redirect not followed to" << target.toString();
        //: %1 is a web address
        showFailure(tr("The feedback service redirected to another address: %1").arg(target.toString()));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        showFailure(reply->errorString());
        return;
    }
    mSendingWindow->hide();
    const QString body = QString::fromUtf8(reply->readAll()).trimmed();
    if (body == QLatin1String("OK") || body.isEmpty()) {
        QMessageBox::information(this, tr("Message sent"),
                                 mReplyAddress.isEmpty()
                                     ? tr("Thank you! Your message has been sent.")
                                     : //: %1 is the email address the user entered
                                       tr("Thank you! Your message has been sent.\n\nReplies will go to: %1").arg(mReplyAddress));
        done(QDialog::Accepted);
        return;
    }
    showFailure(body);
}

void FeedbackDialog::showFailure(const QString &text)
{
    if (mSendingWindow)
        mSendingWindow->hide();
    QMessageBox::critical(this, tr("Sending message failed"), text);
}

void FeedbackDialog::sslErrors(QNetworkReply *, const QList<QSslError> &errors)
{
    // Never ignored: a message that cannot be sent safely is not sent.
    for (const QSslError &error : errors)
        qrvWarning() << "FeedbackDialog::sslErrors" << "SSL-ERROR: " << QStringLiteral("\"%1\"").arg(error.errorString());
}
