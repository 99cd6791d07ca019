#pragma once
// Turns what the user does with the ordinary controls below one root widget (present or added
// later) into usage actions: presses, toggles, edited values, choices, selections, focus moves
// by Tab, tooltip hovers, dialogs, popups, menus and the window's size. Never consumes an event.
// Text the user typed is never recorded, only that it changed.

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>

class QAbstractItemView;
class QComboBox;
class QDialog;
class QWidget;
class TrackingTimer;

class WidgetActionFilter : public QObject
{
    Q_OBJECT
public:
    // Null when root is null or the recorder is not active.
    static WidgetActionFilter *install(QObject *root, const QString &context);

    WidgetActionFilter(QObject *root, const QString &context);
    ~WidgetActionFilter() override;

    void trackResize(QWidget *window);
    void watchRecursively(QObject *object);
    void watch(QObject *object);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void record(const QString &action, const QString &target, const QMap<QString, QString> &details = {});

private:
    void connectWidget(QObject *object);
    void onDestroyed(QObject *object);
    void recordValue(QWidget *widget, const QString &value, bool userInputTest);
    void setPendingValue(QWidget *widget, const QString &value, const QString &key);
    void flushPendingValue();
    void recordSelection();
    void recordResize();
    bool isUserInput(QWidget *widget) const;
    void markUserInput(QWidget *widget);
    void comboActivated(QComboBox *box);

    QString mContextName;
    QPointer<QWidget> mRoot;
    QPointer<QWidget> mLastInputWidget;
    bool mSuffixResolved = false;
    QString mContextSuffix;
    QPointer<QWidget> mResizeWidget;
    TrackingTimer *mResizeTimer = nullptr;
    QSize mLastSize{0, 0};
    QPointer<QWidget> mHoverWidget;
    TrackingTimer *mHoverTimer = nullptr;
    QPointer<QWidget> mPendingValueWidget;
    QString mPendingValue;
    QString mPendingValueKey;
    TrackingTimer *mValueTimer = nullptr;
    QPointer<QAbstractItemView> mPendingSelectionView;
    TrackingTimer *mSelectionTimer = nullptr;
    QHash<QObject *, QPointer<QComboBox>> mPopupOwners;
    QHash<QComboBox *, QString> mPopupOpenTexts;
    QSet<QObject *> mWatched;
    QSet<QObject *> mOpenFileDialogs;
};

// Target naming, shared with the tests.
QString describeTrackingTarget(QObject *object);
QString standardButtonName(QObject *object);
QString trackingDialogName(QDialog *dialog);
QString trackingCoordinateName(QWidget *widget);
