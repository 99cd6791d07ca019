#pragma once
// One validation message with its severity, ignore key and action buttons, shared by value
// (copies never detach: a button added through one copy is seen by all), and the actions a
// message offers: "Ignore always", "Ignore in file" and one-click fixes. An empty list of
// messages means valid; errors are never ignored. User-interface thread only.

#include <QAtomicInt>
#include <QList>
#include <QObject>
#include <QString>

class GValidateButton : public QObject
{
    Q_OBJECT
public:
    explicit GValidateButton(const QString &text);
    QString text() const { return mText; }

signals:
    // The action changed an ignore list: the owner of the message validates again.
    void revalidate();

public slots:
    // Runs exec on the next event-loop turn, after the click that may delete its popup.
    void triggerExecution();
    virtual void exec() = 0;

private:
    QString mText;
};

class GValidateButtonIgnoreGlobal : public GValidateButton
{
    Q_OBJECT
public:
    explicit GValidateButtonIgnoreGlobal(const QString &ignoreKey);
    void exec() override;

private:
    QString mIgnoreKey;
};

class GValidateButtonIgnoreFile : public GValidateButton
{
    Q_OBJECT
public:
    GValidateButtonIgnoreFile(QObject *context, const QString &ignoreKey);
    void exec() override;

private:
    QObject *mContext;
    QString mIgnoreKey;
};

template <class C, class P1, class P2, class A1, class A2>
class GValidateButtonCallback2 : public GValidateButton
{
public:
    GValidateButtonCallback2(const QString &text, C *target, void (C::*method)(P1, P2), A1 a1, A2 a2)
        : GValidateButton(text), mTarget(target), mMethod(method), mA1(a1), mA2(a2)
    {
    }
    void exec() override { (mTarget->*mMethod)(static_cast<P1>(mA1), static_cast<P2>(mA2)); }

private:
    C *mTarget;
    void (C::*mMethod)(P1, P2);
    A1 mA1;
    A2 mA2;
};

struct GValidationStateData
{
    QAtomicInt ref{1};
    int severity = 0;
    QString text;
    QString ignoreKey;
    QList<GValidateButton *> buttons;
    QObject *ignoreContext = nullptr;
    int ignoredCache = 0; // 0 not yet asked, 1 ignored, 2 not ignored

    ~GValidationStateData();
};

class GValidationState
{
public:
    enum Severity { SeverityInfo = 1, SeverityWarning = 2, SeverityError = 3 };

    GValidationState(int severity, const QString &ignoreKey, QObject *ignoreContext, const QString &text);
    GValidationState(const GValidationState &other);
    GValidationState &operator=(const GValidationState &other);
    virtual ~GValidationState();

    int severity() const { return d->severity; }
    virtual QString text() const { return d->text; }
    QString ignoreKey() const { return d->ignoreKey; }
    QObject *ignoreContext() const { return d->ignoreContext; }
    bool hasButtons() const { return !d->buttons.isEmpty(); }
    QList<GValidateButton *> buttons() const { return d->buttons; }

    GValidationState addButton(GValidateButton *button);
    GValidationState addIgnoreGlobalButton();
    // Nothing is added without a context.
    GValidationState addIgnoreFileButton(QObject *context);
    template <class C, class P1, class P2, class A1, class A2>
    GValidationState addCallbackButton(const QString &text, C *target, void (C::*method)(P1, P2), A1 a1, A2 a2)
    {
        return addButton(new GValidateButtonCallback2<C, P1, P2, A1, A2>(text, target, method, a1, a2));
    }

    // Decided once per shared data: later ignore-list changes need a new validation.
    bool isIgnored() const;

    static GValidationState error(const QString &text);
    static QList<GValidationState> errorList(const QString &text);
    static GValidationState info(const QString &key, QObject *context, const QString &text);
    static GValidationState warning(const QString &key, QObject *context, const QString &text);
    static QList<GValidationState> infoList(const QString &key, const QString &text);
    static QList<GValidationState> warningList(const QString &key, const QString &text);

    static bool hasNoErrors(const QList<GValidationState> &states);
    static bool hasUnignoredWarnings(const QList<GValidationState> &states);
    static bool hasUnignoredButtons(const QList<GValidationState> &states);

private:
    GValidationStateData *d;
};

using GValidationStateList = QList<GValidationState>;
