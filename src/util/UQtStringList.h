#pragma once

#include <QString>
#include <QVector>

#include <iosfwd>
#include <vector>

struct QtStringItem
{
    QString str;
    void *obj; ///< Borrowed: the list never frees it.
};
// Lets an insertion shift the later entries as one block.
Q_DECLARE_TYPEINFO(QtStringItem, Q_MOVABLE_TYPE);

/// What a sorted list does with a text that it already holds. An unsorted list always takes it.
enum DuplicatesQt { dupIgnoreQt, dupErrorQt, dupAcceptQt };

/// Texts with an attached object each, stored in text order or in the order they were added, and
/// found by binary search either way. Any change invalidates references to the entries.
class QtStringList
{
public:
    static constexpr int kDuplicateIgnored = -1;
    static constexpr int kDuplicateError = -2;

    QtStringList(bool sorted, bool caseSensitive, DuplicatesQt dup);
    QtStringList(int capacity, bool sorted, bool caseSensitive);

    int count() const { return m_items.size(); }
    /// Counts in steps of 50, while the storage behind it grows geometrically.
    int capacity() const { return m_capacity; }
    const QtStringItem &item(int i) const { return m_items.at(i); }
    const QtStringItem *begin() const { return m_items.cbegin(); }
    const QtStringItem *end() const { return m_items.cend(); }

    /// The new entry's number, or one of the two duplicate codes. Without `keepIndex` an unsorted
    /// list puts off its indexing until the next lookup, which suits adding in bulk.
    int AddObject(const QString &text, void *obj, bool keepIndex = true);
    int AddString(const QString &text);
    /// The entry's number or -1; of several equal texts, the first.
    int IndexOf(const QString &text) const;
    bool Find(const QString &text, int &index) const;
    void Delete(int i);
    void Clear();
    void resize();

    // The rest is in UQtStringListExtras.cpp. Numbers outside the list give -1 or do nothing.

    int AddObjToString(void *obj, int i);
    void AddStrings(const QtStringList *other);
    /// Answers the number after the new entry's, except where it falls back on AddObject: past the
    /// end and in a sorted list.
    int InsertObject(int i, const QString &text, void *obj);
    int Insert(int i, const QString &text);
    void Sorted(bool on);

    // These leave the entries where they are put, also in a sorted list. Lookups still find them,
    // and the next addition to a sorted list restores its order.
    void Exchange(int a, int b);
    void Move(int from, int to);
    /// Copies the entries but not the flags.
    void Assign(const QtStringList *other);
    int ChString(int i, const QString &text);
    /// Gives the entries `from` up to, not including, `to` the other list's first texts.
    int ChStrings(int from, int to, const QtStringList *other);

    /// Looks up what stands before the last delimiter.
    int IndexOfPart(const QString &text, const QString &delimiter) const;
    /// The same, but a sorted list that accepts duplicates also wants the rest of the text, from
    /// the delimiter on, to be `tail`, if there are both.
    bool FindPart(const QString &text, const QString &delimiter, int &index,
                  const QString &tail) const;
    /// Despite its name: of several equal texts, the last.
    int IndexOfFirst(const QString &text) const;
    int IndexOfAfterPos(int pos, const QString &text) const;
    int IndexOfAfterPosPartialKey(int pos, const QString &part) const;

    // The list has no file format: these open and close the file, and transfer nothing.
    void LoadFromFile(const QString &path);
    void SaveToFile(const QString &path) const;
    void LoadFromFile(std::istream &) {}
    void SaveToFile(std::ostream &) const {}

private:
    static constexpr int kCapacityStep = 50;
    enum class Bound { Lower, Upper };

    bool contains(int i) const { return i >= 0 && i < count(); }
    int compare(const QString &a, const QString &b) const { return a.compare(b, m_case); }

    // A rank is a position in text order.
    int rankOf(const QString &text, Bound bound) const;
    /// The number of the entry with this rank if it has this text, else -1.
    int matchAt(int rank, const QString &text) const;
    bool indexIsCurrent() const { return int(m_order.size()) == count(); }
    const std::vector<int> &order() const;
    void invalidateOrder();
    void sortItems();
    int addSorted(const QtStringItem &entry);

    QVector<QtStringItem> m_items;
    /// The entry numbers by rank. Unused while the entries themselves are in text order, and
    /// rebuilt on demand when it does not cover them all.
    mutable std::vector<int> m_order;
    int m_capacity = kCapacityStep;
    bool m_sorted;
    bool m_itemsInTextOrder;
    DuplicatesQt m_dup;
    Qt::CaseSensitivity m_case;
};

/// AddObject that first creates a missing list, unsorted and case-insensitive, for the caller to
/// own.
int Add2StringList(QtStringList *&list, const QString &text, void *obj);
