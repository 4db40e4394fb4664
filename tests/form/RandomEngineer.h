/*
 * Produces a repeatable stream of random edits to a plant's database. A step plans rows for one
 * signal, RTU or folder, adds them to the list of planned rows, and then writes a random part of
 * that list in one transaction. Rows that are left over come out in later steps, so objects can
 * stand half written for a while or be changed by outdated rows. Each choice comes from the shared
 * dice, so one throw more or less changes everything that follows for the same seed.
 */
#pragma once

#include "support/Plant.h"

#include <QRandomGenerator>

/// Gives the same throws for a seed with every standard library.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_generator(seed) {}

    // Gives 0 to limit - 1, so the limit must be positive.
    int below(int limit) { return m_generator.bounded(limit); }
    bool oneIn(int n) { return below(n) == 0; }
    // The list must not be empty. A value that is listed twice is twice as likely.
    template <class T>
    T pick(const QList<T> &values)
    {
        return values.at(below(values.size()));
    }

private:
    QRandomGenerator m_generator;
};

/// Changes signals, RTUs and folders. Keys, names and locIds come from small pools, so that they
/// collide, dangle and return after a deletion.
class RandomEngineer
{
public:
    // LocIds run from 0 to 6 for up to 24 signals, so several signals often share one.
    static constexpr int kLocIds = 7;

    RandomEngineer(Plant &plant, Dice &dice) : m_plant(plant), m_dice(dice) {}

    /// Plans a change, and writes some or all of the rows that are planned, in any order.
    void step()
    {
        // Of ten throws, 0 to 5 plan a signal, 6 and 7 an RTU, 8 and 9 a folder.
        const int what = m_dice.below(10);
        if (what < 6)
            planSignal(anySignal());
        else if (what < 8)
            planRtu(anyRtu());
        else
            planFolder(anyFolder());
        // Each plan adds at least one row, so the list is not empty here. With five rows planned,
        // half of the steps write all five and the others write 0 to 4.
        write(m_dice.oneIn(2) ? m_planned.size() : m_dice.below(m_planned.size()));
    }

    /// Changes a folder or moves an RTU, and nothing else.
    void refile()
    {
        // The rows left over from earlier steps are put aside and restored after the write, for
        // they could change signals too.
        const QList<Row> others = std::exchange(m_planned, {});
        if (m_dice.oneIn(2))
            planFolder(anyFolder());
        // Without a folder change the RTU is surely moved, so there is at least one row to write.
        // If the RTU does not exist, the update matches nothing.
        if (m_planned.isEmpty() || m_dice.oneIn(2))
            update("RemoteUnit", anyRtu(), "RemoteUnitFolderKey", anyParent());
        write(m_planned.size());
        m_planned = others;
    }

    QString anySignal() { return anyKey("s", 24); }
    QString anyRtu() { return anyKey("r", 4); }

private:
    struct Row
    {
        // The values are bound to the question marks of the statement in their order.
        QString statement;
        QVariantList values;
    };

    QString anyKey(const char *prefix, int count)
    {
        return prefix + QString::number(m_dice.below(count));
    }
    QString anyFolder() { return anyKey("f", 4); }
    // Half of the picks give a folder, a quarter null and a quarter an empty text. Both folder
    // keys are thrown even when neither is picked.
    QVariant anyParent() { return m_dice.pick<QVariant>({{}, "", anyFolder(), anyFolder()}); }
    // The last name holds a quote, which would break SQL that is pasted together, and a place
    // marker, which a later QString::arg would fill.
    QString anyName() { return m_dice.pick<QString>({"Ток", "ТОК", "Ток", "Ввод", "'%1"}); }
    QString anyClass()
    {
        return m_dice.oneIn(2) ? "Analog" : kSignalClasses[m_dice.below(kSignalClassCount)].name;
    }
    QVariant orRarely(const QVariant &usual, const QVariantList &rare)
    {
        return m_dice.oneIn(8) ? m_dice.pick(rare) : usual;
    }

    void insert(const QString &table, const QVariantList &values)
    {
        // Three values give ",?,?,?", and dropping the first character leaves "?,?,?".
        const QString marks = QString(",?").repeated(values.size()).mid(1);
        // An existing key keeps its old row, so that planning the same object again does not fail.
        m_planned.append({"INSERT OR IGNORE INTO " + table + " VALUES(" + marks + ")", values});
    }
    void update(const QString &table, const QString &key, const QString &field,
                const QVariant &value)
    {
        m_planned.append(
            {"UPDATE " + table + " SET " + field + " = ? WHERE KeyLink = ?", {value, key}});
    }
    // Each table gets a row of its own in the plan, so a deletion can also be carried out in part.
    void remove(const QStringList &tables, const QString &key)
    {
        for (const QString &table : tables)
            m_planned.append({"DELETE FROM " + table + " WHERE KeyLink = ?", {key}});
    }

    void planSignal(const QString &key)
    {
        // Thrown anew for each plan. A key that exists under one class can therefore get a row in
        // another class's table, or lose its other rows and keep the one there.
        const QString className = anyClass();
        const QVariant locId = orRarely(m_dice.below(kLocIds), {0, {}});
        const QVariant rtu = orRarely(anyRtu(), {"", {}});
        const QVariant category = orRarely(kTelemetryCategory, {"$MEASCATEG_CALC", "", {}});
        if (m_dice.oneIn(8)) {
            remove({"IdentifiedObject", "Measurement", className}, key);
            return;
        }
        insert("IdentifiedObject", {key, className, anyName()});
        insert(className, {key});
        insert("Measurement(KeyLink, locId, RemoteUnitKey, MeasurementCategoryKey)",
               {key, locId, rtu, category});
        // These updates matter when the key already existed and its inserts were ignored.
        // Otherwise those to Measurement would repeat what was just inserted.
        if (m_dice.oneIn(3))
            update("IdentifiedObject", key, "name_", anyName());
        if (m_dice.oneIn(5))
            update("IdentifiedObject", key, "ClassName", orRarely(className, {"Breaker"}));
        if (m_dice.oneIn(3))
            update("Measurement", key, "locId", locId);
        if (m_dice.oneIn(3))
            update("Measurement", key, "RemoteUnitKey", rtu);
        if (m_dice.oneIn(3))
            update("Measurement", key, "MeasurementCategoryKey", category);
    }

    void planRtu(const QString &key)
    {
        if (m_dice.oneIn(6)) {
            remove({"IdentifiedObject", "RemoteUnit"}, key);
            return;
        }
        insert("IdentifiedObject", {key, kRtuClassName, anyName()});
        insert("RemoteUnit", {key, 1, 1, anyParent()});
        if (m_dice.oneIn(2))
            update("IdentifiedObject", key, "name_", anyName());
        if (m_dice.oneIn(2))
            update("RemoteUnit", key, "RemoteUnitFolderKey", anyParent());
    }

    void planFolder(const QString &key)
    {
        const QString table = "RemoteUnitFolder";
        if (m_dice.oneIn(15)) {
            // Empties the table, while RTUs keep the keys of folders that are gone.
            m_planned.append({"DELETE FROM " + table, {}});
        } else if (m_dice.oneIn(6)) {
            remove({table}, key);
        } else {
            // With four folder keys, a folder can become its own parent or close a longer ring.
            insert(table, {key, anyName(), anyParent()});
            if (m_dice.oneIn(2))
                update(table, key, "caption", anyName());
            else
                update(table, key, "ParentKey", anyParent());
        }
    }

    void write(int count)
    {
        m_plant.db.transaction([&] {
            for (int i = 0; i < count; ++i) {
                // The count must not exceed the number of planned rows. As rows leave in random
                // order, an update can come before its insert, and then it changes nothing.
                const Row row = m_planned.takeAt(m_dice.below(m_planned.size()));
                m_plant.sql(qUtf8Printable(row.statement), row.values);
            }
            return true;
        });
    }

    Plant &m_plant;
    Dice &m_dice;
    // Rows planned but not yet written, kept from one step to the next.
    QList<Row> m_planned;
};
