/*
 * Checks the table of parameter names for each event key: its size, its first and last key, and
 * the names of a few entries in their exact order and spelling. entriesFor() turns the entries of
 * one key into strings, so that repeated keys and stray spaces show up in a comparison.
 */
#include "server/EventParameters.h"

#include <QTest>

namespace {

/// The names of each entry with this key, joined by commas.
QStringList entriesFor(uint32_t key)
{
    QStringList entries;
    for (const ParametersForKey &event : gEventsParameters) {
        if (event.key != key)
            continue;
        QStringList names;
        for (const std::string &name : event.names)
            names << QString::fromStdString(name);
        entries << names.join(',');
    }
    return entries;
}

} // namespace

class EventParametersTest : public QObject
{
    Q_OBJECT

private slots:
    void listsEveryEvent()
    {
        QCOMPARE(int(gEventsParameters.size()), 117);
        QCOMPARE(gEventsParameters.front().key, 101U);
        QCOMPARE(gEventsParameters.back().key, 5102U);
        // Key 703 is the one key listed twice, so it is met twice here and gives two entries each
        // time.
        for (const ParametersForKey &event : gEventsParameters)
            QCOMPARE(entriesFor(event.key).size(), event.key == 703 ? 2 : 1);
    }

    void namesTheParameters()
    {
        QCOMPARE(entriesFor(602),
                 QStringList("uuid,userId,username,tableName,serverAddr,serverName"));
        QCOMPARE(entriesFor(608), QStringList("userId,username,tableName,serverAddr,serverName"));
        // Both entries of 703 equal the single one of 702.
        QCOMPARE(entriesFor(703), entriesFor(702) + entriesFor(702));
        // Key 701 differs from 702 only by a space in front of "signalVal", which is part of the
        // name and has to stay.
        QCOMPARE(entriesFor(701), entriesFor(702).replaceInStrings(",signalVal,", ", signalVal,"));
    }
};

QTEST_GUILESS_MAIN(EventParametersTest)
#include "tst_eventparameters.moc"
