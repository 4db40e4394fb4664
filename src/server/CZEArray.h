#pragma once

#include "host/VumZex.h"

#include <QString>

#include <initializer_list>
#include <variant>
#include <vector>

/// Owns one record array of the client library. Without an array it behaves like an empty one that
/// refuses every change.
class CZEArray
{
public:
    /// A value for one field of a record.
    struct Field
    {
        const char *name;
        std::variant<QString, int, bool> value;
    };
    using Fields = std::vector<Field>;

    CZEArray() = default;
    explicit CZEArray(ZEArray *array) : m_arr(array) {}
    CZEArray(CZEArray &&other) noexcept;
    CZEArray &operator=(CZEArray &&other) noexcept;
    ~CZEArray();

    explicit operator bool() const { return m_arr != nullptr; }

    /// 0 for an array without keys.
    int RecCount() const;
    bool hasField(const char *field) const;

    /// Makes these fields the only keys, in this order.
    bool setKeys(std::initializer_list<const char *> fields);

    /// The record at a position in a key's order; null past the end.
    ZERData *record(int position, int key = 0) const;
    /// The first record whose key equals the value, or null.
    ZERData *find(const QString &value, int key = 0) const;
    ZERData *find(int value, int key) const;
    /// All records whose key, made of `field`, equals the value.
    std::vector<ZERData *> findAll(const QString &value, int key, const char *field) const;

    /// A field that the array does not have gives the type None.
    ZERVar GetVal(const ZERData *rec, const char *field) const;
    /// A missing field and a null read as the empty text and as 0.
    QString text(const ZERData *rec, const char *field) const;
    int integer(const ZERData *rec, const char *field) const;

    /// These answer false only when the library refuses; an unknown field is skipped.
    bool SetVal(ZERData *rec, const char *field, const ZERVar &value);
    /// Also marks the field to be sent by an update.
    bool SetValF(ZERData *rec, const char *field, const ZERVar &value);
    /// Stores a new or edited record of this array and gives the stored one; null on failure.
    ZERData *RecPost(ZERData *rec);

    // For an array that mirrors rows of the server.
    bool add(const Fields &fields);
    bool edit(ZERData *rec, const Fields &fields);
    bool remove(ZERData *rec);

    // For an array that is sent to the server.
    bool addPending(ZERFlags flags, const Fields &fields);
    bool clear();

    ZEArray *m_arr = nullptr;
    /// The library's result of the last keying, posting or deleting.
    int m_res = zexOk;

private:
    bool store(ZERData *rec, const Fields &fields, bool pending);
};
