/*
 * Checks the conversion between program text and the server's Windows-1251 bytes, cutting text to
 * a byte limit, and the filling of title and log formats. Qt's own codec serves as the reference
 * for the conversion.
 */
#include "util/ConvertStr.h"
#include "util/TextFormat.h"
#include "util/cfgJub.h"

#include <QTest>
#include <QTextCodec>

class TextsTest : public QObject
{
    Q_OBJECT

private slots:
    void serverTextAgreesWithTheCodec()
    {
        const QString text = "Выключатель ЁЖ №5 «ok»";
        const QByteArray bytes = QTextCodec::codecForName("Windows-1251")->fromUnicode(text);
        QCOMPARE(toServerText(text), bytes);
        QCOMPARE(GetRusQStr(bytes.constData()), text);
        QCOMPARE(CharFromUtf8ToASCII(qUtf8Printable(text), 1), bytes);
        QCOMPARE(CharFromUtf8ToASCII(qUtf8Printable(text), 0), QByteArray());
        QCOMPARE(GetRusQStr(nullptr), QString());
        // A character without a Windows-1251 code becomes a single "?", whether it takes three or
        // four bytes in UTF-8.
        QCOMPARE(toServerText("a\xE2\x82\xBD\xF0\x9F\x98\x80z"), QByteArray("a??z"));
    }

    void cutsBetweenCharacters()
    {
        // Each Cyrillic letter takes two bytes, so five bytes hold two whole letters.
        QCOMPARE(cutToBytes("яблоко", 5), QString("яб"));
        QCOMPARE(cutToBytes("a\xF0\x9F\x98\x80", 4), QString("a"));
        // Filled with "x" to show that the rest is zeroed. "яб" needs four bytes and would leave
        // no room for the closing zero, so one letter is dropped.
        char field[4] = {'x', 'x', 'x', 'x'};
        copyToField(field, "яб");
        QCOMPARE(QByteArray(field, 4), QByteArray("я\0\0", 4));
    }

    void titleFormatIsOnlyFilled_data()
    {
        // Missing values become empty, "%%" becomes "%", and other sequences stay as they are.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "%s, %s" << QStringList{"1", "Ток"} << "1, Ток";
        QTest::newRow("missing value") << "%s, %s" << QStringList{"1"} << "1, ";
        QTest::newRow("other sequences") << "%n%d 5%% %s%" << QStringList{"a"} << "%n%d 5% a%";
        QTest::newRow("values unscanned") << "%s%s" << QStringList{"%s", "%1"} << "%s%1";
        QTest::newRow("no values") << "%s" << QStringList{} << "Unknow";
    }

    void titleFormatIsOnlyFilled()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, values);
        QTEST(GetFormatTitle(format, values), "title");
    }

    void logFormatTakesTextsAndNumbers()
    {
        // The inserted "%d" is not scanned again, and the enumerator is printed as its number.
        QCOMPARE(formatText("%s=%d (%d)", QString("%d"), -5, TCfgObjectType::f_pass),
                 QString("%d=-5 (9)"));
    }
};

QTEST_GUILESS_MAIN(TextsTest)
#include "tst_texts.moc"
