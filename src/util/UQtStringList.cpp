/*
 * Stores texts with their objects and finds them by binary search, either directly in `m_items`
 * while that is in text order, or through `m_order`, an index of entry numbers. rankOf() and
 * matchAt() hide which of the two applies. A stale index is recognised by its size alone, so a
 * change that keeps the count must call invalidateOrder(); the next lookup then rebuilds it.
 */
#include "util/UQtStringList.h"

#include <algorithm>
#include <numeric>

QtStringList::QtStringList(bool sorted, bool caseSensitive, DuplicatesQt dup)
    : m_sorted(sorted),
      m_itemsInTextOrder(sorted),
      m_dup(dup),
      m_case(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive)
{}

int QtStringList::AddObject(const QString &text, void *obj, bool keepIndex)
{
    if (count() >= m_capacity)
        resize();
    if (m_sorted)
        return addSorted({text, obj});

    // Runs before the append, because the new entry's number is the old count(). The upper bound
    // places it after equal texts, so that IndexOf still finds the earliest.
    if (keepIndex && indexIsCurrent())
        m_order.insert(m_order.begin() + rankOf(text, Bound::Upper), count());
    else
        invalidateOrder();
    m_items.append({text, obj});
    return count() - 1;
}

int QtStringList::AddString(const QString &text)
{
    return AddObject(text, nullptr);
}

int QtStringList::IndexOf(const QString &text) const
{
    return matchAt(rankOf(text, Bound::Lower), text);
}

bool QtStringList::Find(const QString &text, int &index) const
{
    index = IndexOf(text);
    return index >= 0;
}

void QtStringList::Delete(int i)
{
    if (!contains(i))
        return;
    m_items.remove(i);
    // Later entries move down by one, and so must their numbers: without entry 0, the order 2, 0,
    // 1 becomes 1, 0.
    m_order.erase(std::remove(m_order.begin(), m_order.end(), i), m_order.end());
    for (int &number : m_order) {
        if (number > i)
            --number;
    }
}

void QtStringList::Clear()
{
    if (m_items.isEmpty())
        return;
    m_items = {};
    m_order.clear();
    m_capacity = kCapacityStep;
}

void QtStringList::resize()
{
    m_capacity += kCapacityStep;
}

int QtStringList::addSorted(const QtStringItem &entry)
{
    if (!m_itemsInTextOrder)
        sortItems();
    const int rank = rankOf(entry.str, Bound::Upper);
    // The upper bound lies just past any equal texts, so a duplicate can only be at `rank - 1`;
    // matchAt rejects -1 for rank 0.
    if (m_dup != dupAcceptQt && matchAt(rank - 1, entry.str) >= 0)
        return m_dup == dupIgnoreQt ? kDuplicateIgnored : kDuplicateError;
    m_items.insert(rank, entry);
    return rank;
}

int QtStringList::rankOf(const QString &text, Bound bound) const
{
    const auto precedes = [&](const QtStringItem &entry) {
        const int result = compare(entry.str, text);
        // For "b" in a, b, b, c the lower bound is 1 and the upper 3.
        return bound == Bound::Lower ? result < 0 : result <= 0;
    };
    if (m_itemsInTextOrder)
        return int(std::partition_point(begin(), end(), precedes) - begin());

    const std::vector<int> &numbers = order();
    const auto found = std::partition_point(numbers.begin(), numbers.end(),
                                            [&](int i) { return precedes(item(i)); });
    return int(found - numbers.begin());
}

int QtStringList::matchAt(int rank, const QString &text) const
{
    if (!contains(rank))
        return -1;
    const int i = m_itemsInTextOrder ? rank : order()[rank];
    return compare(item(i).str, text) == 0 ? i : -1;
}

const std::vector<int> &QtStringList::order() const
{
    if (!indexIsCurrent()) {
        m_order.resize(count());
        std::iota(m_order.begin(), m_order.end(), 0);
        // Stability keeps equal texts in entry order, on which finding the first one depends.
        std::stable_sort(m_order.begin(), m_order.end(),
                         [this](int a, int b) { return compare(item(a).str, item(b).str) < 0; });
    }
    return m_order;
}

void QtStringList::invalidateOrder()
{
    m_itemsInTextOrder = false;
    m_order.clear();
}

void QtStringList::sortItems()
{
    std::stable_sort(
        m_items.begin(), m_items.end(),
        [this](const QtStringItem &a, const QtStringItem &b) { return compare(a.str, b.str) < 0; });
    m_itemsInTextOrder = true;
    // The sort has changed the entry numbers, so the old index is dropped.
    m_order.clear();
}
