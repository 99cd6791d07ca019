#pragma once
// The process-wide list of help-item ids the user chose never to see again, kept in the
// application setting "ignoredWarnings". Lives on the user-interface thread.

#include <QObject>
#include <QString>

class GGlobalIgnoreList : public QObject
{
    Q_OBJECT
public:
    static GGlobalIgnoreList *instance();

    bool contains(const QString &id) const;
    // Appends the id unless present; announces a change only when the list grew.
    void add(const QString &id);

signals:
    void ignoredWarningsChanged();

private:
    GGlobalIgnoreList() = default;
};
