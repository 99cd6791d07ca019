#pragma once
// The ids a project's user chose not to see again in that project; saved with the project.

#include <QString>

class IProjectIgnoreList
{
public:
    virtual bool contains(const QString &id) = 0;
    // Does nothing when the id is already there.
    virtual void add(const QString &id) = 0;

protected:
    ~IProjectIgnoreList() = default;
};
