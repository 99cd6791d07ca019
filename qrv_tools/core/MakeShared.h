#pragma once
// QSharedPointer<T>::create for code that must survive running out of memory. Qt 6.4's
// create() destroys a handle it has not initialised yet when its one block cannot be
// allocated: the process crashes where std::bad_alloc should reach the step's error report.
// Here the object and its count are allocated apart, and either failure throws std::bad_alloc
// with nothing left behind.

#include <QSharedPointer>

#include <memory>
#include <utility>

template<typename T, typename... Args>
QSharedPointer<T> makeShared(Args &&...arguments)
{
    std::unique_ptr<T> object(new T(std::forward<Args>(arguments)...));
    QSharedPointer<T> shared(object.get());
    object.release();
    return shared;
}
