// The operations of QtStringList that the dialog itself has no use for.

#include "util/UQtStringList.h"

#include <QFile>

#include <algorithm>

namespace {

/// Where the text's last delimiter starts, or its length when it has none.
int headLength(const QString &text, const QString &delimiter)
{
    const int position = delimiter.isEmpty() ? -1 : text.lastIndexOf(delimiter);
    return position < 0 ? text.size() : position;
}

template <class Predicate>
int firstFrom(const QtStringList &list, int pos, Predicate accepts)
{
    if (pos < 0 || pos >= list.count())
        return -1;
    const auto found = std::find_if(list.begin() + pos, list.end(),
                                    [&](const QtStringItem &entry) { return accepts(entry.str); });
    return found == list.end() ? -1 : int(found - list.begin());
}

} // namespace

QtStringList::QtStringList(int capacity, bool sorted, bool caseSensitive)
    : QtStringList(sorted, caseSensitive, dupIgnoreQt)
{
    m_capacity = std::max(capacity, 0);
    m_items.reserve(m_capacity);
}

int QtStringList::AddObjToString(void *obj, int i)
{
    if (!contains(i))
        return -1;
    m_items[i].obj = obj;
    return i;
}

void QtStringList::AddStrings(const QtStringList *other)
{
    // A copy, because `other` may be this list.
    const QVector<QtStringItem> entries = other->m_items;
    for (const QtStringItem &entry : entries)
        AddObject(entry.str, entry.obj, false);
}

int QtStringList::InsertObject(int i, const QString &text, void *obj)
{
    if (m_sorted || m_items.isEmpty() || i >= count())
        return AddObject(text, obj);
    if (i < 0)
        return -1;
    Move(AddObject(text, obj, false), i);
    return i + 1;
}

int QtStringList::Insert(int i, const QString &text)
{
    return InsertObject(i, text, nullptr);
}

void QtStringList::Sorted(bool on)
{
    m_sorted = on;
    if (on)
        sortItems();
    else
        invalidateOrder();
}

void QtStringList::Exchange(int a, int b)
{
    if (!contains(a) || !contains(b))
        return;
    std::swap(m_items[a], m_items[b]);
    invalidateOrder();
}

void QtStringList::Move(int from, int to)
{
    if (!contains(from) || to < 0)
        return;
    m_items.move(from, std::min(to, count() - 1));
    invalidateOrder();
}

void QtStringList::Assign(const QtStringList *other)
{
    m_items = other->m_items;
    m_capacity = kCapacityStep * (count() / kCapacityStep + 1);
    invalidateOrder();
}

int QtStringList::ChString(int i, const QString &text)
{
    if (!contains(i))
        return -1;
    m_items[i].str = text;
    invalidateOrder();
    return i;
}

int QtStringList::ChStrings(int from, int to, const QtStringList *other)
{
    if (from < 0 || from > to || to >= count())
        return -1;
    const QVector<QtStringItem> entries = other->m_items.mid(0, to - from);
    for (const QtStringItem &entry : entries)
        ChString(from++, entry.str);
    return 0;
}

int QtStringList::IndexOfPart(const QString &text, const QString &delimiter) const
{
    return IndexOf(text.left(headLength(text, delimiter)));
}

bool QtStringList::FindPart(const QString &text, const QString &delimiter, int &index,
                            const QString &tail) const
{
    const QString rest = text.mid(headLength(text, delimiter));
    const bool tailMatters = m_sorted && m_dup == dupAcceptQt && !tail.isEmpty() && !rest.isEmpty();
    index = tailMatters && compare(rest, tail) != 0 ? -1 : IndexOfPart(text, delimiter);
    return index >= 0;
}

int QtStringList::IndexOfFirst(const QString &text) const
{
    return matchAt(rankOf(text, Bound::Upper) - 1, text);
}

int QtStringList::IndexOfAfterPos(int pos, const QString &text) const
{
    return firstFrom(*this, pos, [&](const QString &str) { return compare(str, text) == 0; });
}

int QtStringList::IndexOfAfterPosPartialKey(int pos, const QString &part) const
{
    return firstFrom(*this, pos, [&](const QString &str) { return str.contains(part, m_case); });
}

void QtStringList::LoadFromFile(const QString &path)
{
    QFile(path).open(QIODevice::ReadOnly);
}

void QtStringList::SaveToFile(const QString &path) const
{
    QFile(path).open(QIODevice::WriteOnly);
}

int Add2StringList(QtStringList *&list, const QString &text, void *obj)
{
    if (!list)
        list = new QtStringList(false, false, dupIgnoreQt);
    return list->AddObject(text, obj);
}
