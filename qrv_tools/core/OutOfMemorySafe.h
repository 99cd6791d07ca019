#pragma once
// QList operations for code that must survive running out of memory.
//
// Qt 6.4 checks a list's new block only when the list grows by appending, inserting or
// resizing up. A list made with a size (QList(n), QList(n, value)), from an initializer list
// or a range, a fill, a reserve of a list that holds elements, mid() or sliced(), and the copy
// of a shared list that Qt makes before changing it (a detach) write through a null pointer
// when their block cannot be had: the process crashes where std::bad_alloc should reach the
// step's error report. These helpers build the same lists by growing them, so a failure throws
// std::bad_alloc and leaves the argument as it was.

#include <QList>

#include <algorithm>
#include <initializer_list>
#include <utility>

// Called by their namespace's name, so that a call site says why it does not use QList's own.
namespace OutOfMemorySafe {

// count copies of value; empty for a count of 0 or less.
template<typename T>
QList<T> sizedList(qsizetype count, const T &value = T())
{
    QList<T> list;
    if (count > 0)
        list.resize(count, value);
    return list;
}

// The elements in order, as QList{...} makes them.
template<typename T>
QList<T> listOf(std::initializer_list<T> elements)
{
    QList<T> list;
    // A reserve of an empty list that fails leaves it empty and unreserved.
    list.reserve(qsizetype(elements.size()));
    for (const T &element : elements)
        list.append(element);
    return list;
}

// The elements [position, position + length) of list, clamped to it; all from position on for
// a negative length. What QList::mid returns.
template<typename T>
QList<T> subList(const QList<T> &list, qsizetype position, qsizetype length = -1)
{
    const qsizetype size = list.size();
    const qsizetype begin = qBound(qsizetype(0), position, size);
    const qsizetype end = length < 0 ? size : qBound(begin, position + length, size);
    QList<T> part;
    if (end > begin) {
        part.reserve(end - begin);
        part.append(list.constBegin() + begin, list.constBegin() + end);
    }
    return part;
}

// Gives list a block of its own, so that the changes that follow do not copy it unchecked.
// Nothing to do for a list that shares its block with no other.
template<typename T>
void detachList(QList<T> &list)
{
    if (list.isDetached() || list.isEmpty())
        return;
    list = subList(std::as_const(list), 0);
}

// A list a call returned, made const: a range-for over the returned list itself would first copy
// the block it shares with its owner, unchecked.
template<typename T>
const QList<T> frozenList(QList<T> list)
{
    return list;
}

// std::sort and std::stable_sort of a whole list, on a block of its own.
template<typename T, typename Less>
void sortList(QList<T> &list, Less less)
{
    detachList(list);
    std::sort(list.begin(), list.end(), less);
}

template<typename T, typename Less>
void stableSortList(QList<T> &list, Less less)
{
    detachList(list);
    std::stable_sort(list.begin(), list.end(), less);
}

} // namespace OutOfMemorySafe
