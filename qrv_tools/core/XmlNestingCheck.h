#pragma once
// Refuses XML nested deeper than any real file of the system before a DOM tree is built of it:
// building and walking such a tree takes time that grows far faster than the file, and the
// recursive readers above it would run out of stack.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class XmlNestingCheck
{
    Q_DECLARE_TR_FUNCTIONS(XmlNestingCheck)
public:
    // Real files nest fewer than 20 levels; this leaves ample room for hand-written ones.
    static constexpr int maxDepth = 256;

    // Streams the bytes once and stops at the first element deeper than maxDepth. Other faults
    // of the document are left to the parser, which reports them in its own words.
    explicit XmlNestingCheck(const QByteArray &bytes);

    bool tooDeep() const { return mLine > 0; }
    // Where the first element too deep starts; 0 when there is none.
    int line() const { return mLine; }
    int column() const { return mColumn; }

    static QString message();
    // Throws Error with message() and the line, naming the file unless fileName is empty.
    void throwIfTooDeep(const QString &fileName) const;

private:
    int mLine = 0;
    int mColumn = 0;
};
