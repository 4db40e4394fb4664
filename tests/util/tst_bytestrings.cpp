/*
 * Checks the byte and string helpers from a table whose rows pair a name with a callable that
 * turns one input text into one result text. Results of different types can thus be compared as
 * plain strings. QTest runs `answers` once per row and compares each case of that row.
 * `survivesEveryShortText` then feeds the same callables with generated texts and ignores what
 * they return. A new row gets both checks, so its callable must cope with arbitrary short input as
 * well as with its own cases.
 */
#include "util/UMystringOper.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <sstream>

namespace {

using std::string;

/// A function's result and its output arguments, joined by commas.
template <class First, class... Rest>
string show(const First &first, const Rest &...rest)
{
    // Default stream formatting prints a bool as 1 or 0, which is the form the rows expect.
    std::ostringstream out;
    out << first;
    ((out << ',' << rest), ...);
    return out.str();
}

/// Calls a function of the form f(text, out).
string withOutput(int (*function)(const string &, string &), const string &text)
{
    // Starts empty, so a result such as "-1," shows that a failing function left no text behind.
    string out;
    const int result = function(text, out);
    return show(result, out);
}

/// Decodes into two bytes on the heap, where the sanitizer sees an overrun.
template <class Text>
string decoded(Text text)
{
    // The bytes start as zeros, so " 00 00" in a row means that nothing of a rejected text was
    // left in the buffer.
    std::vector<uint8_t> bytes(2);
    // A value no case yields, which tells an untouched count from a written one: "" gives "0,0",
    // while "abc" gives "0,-9".
    int n = -9;
    const int result = OctStr2Buf(text, bytes.data(), 2, n);
    return show(result, n, Buf2StrHex(bytes.data(), 2));
}

// One helper under test; its name becomes the QTest data tag, so a failure report points to the
// row.
struct Row
{
    const char *name;
    // Takes a modifiable string, because some helpers rewrite their argument and the row then
    // shows the changed text too. Callers must pass a copy they can afford to lose.
    std::function<string(string &)> call;
    std::vector<std::pair<string, string>> cases; ///< Input and what `call` makes of it.
};

// clang-format off
const Row kRows[] = {
    {"Str2Float", [](string &s) { return Float2Str(float(Str2Float(s))); },
     {{"1.5", " 1.500000"}, {" -2e2x", " -200.000000"}, {"", " 0.000000"}, {"1,5", " 1.000000"},
      {"-3.4028234e38", " -340282346638528859811704183484516925440.000000"}}},
    {"Str2Int", [](string &s) { return Int2Str(Str2Int(s)); },
     {{" -12a", "-12"}, {"010", "10"}, {"", "0"}}},
    {"Str2Hex", [](string &s) { return show(Str2Hex(s), Int2Hex(Str2Hex(s))); },
     {{"1F", "31,1f"}, {"ffffffff", "-1,ffffffff"}, {"-1", "0,0"}, {"", "0,0"}}},
    {"Str2Bool", [](string &s) { return Bool2Str(Str2Bool(s)); },
     {{"TRUE", "true"}, {"Y", "true"}, {"1", "true"}, {"yes", "false"}, {"", "false"}}},
    {"case in place", [](string &s) { const string upper = Str2Upper(s); return show(upper, Str2Lower(s), s); },
     {{"azAZ@[`{Яя", "AZAZ@[`{Яя,azaz@[`{Яя,azaz@[`{Яя"}}},
    {"case taken", [](string &s) { return show(Str2Lower(&s), s); }, {{"Ab", "ab,"}}},
    {"compare", [](string &s) { return show(std::clamp(MyCompareSTLstringWOreg(s, "aB"), -1, 1)); },
     {{"Ab", "0"}, {"_", "1"}, {"", "-1"}}},
    {"TrimStr", TrimStr, {{"  a b\t ", "a b\t"}, {"  ", ""}, {"", ""}}},
    {"MyRestStr", [](string &s) { return show(MyRestStr(s, 2), MyRestStr(s, -1)); },
     {{"abc", "c,"}, {"a", ","}}},
    {"IPdot2IPds", IPdot2IPds, {{"10.0.0.1", "10_0_0_1"}}},

    {"OctStr2Buf", decoded<const string &>,
     {{"0aFf", "2,2, 0a ff"}, {"", "0,0, 00 00"}, {"abc", "0,-9, 00 00"}, {"01 2", "-1,-9, 00 00"},
      {"01я", "-1,-9, 00 00"}, {"010203", "-1,-9, 00 00"}}},
    {"OctStr2Buf in place", [](string &s) { return show(decoded(s.data()), s.c_str()); },
     {{" 0a f f", "2,2, 0a ff,0aff"}, {"  ", "0,0, 00 00,"}}},
    {"MACstr2Buf", [](string &s) {
         // Starts as zeros, so "01" leaves the second byte at 00. For "01-zz" the valid first pair
         // must not stay in the buffer either.
         std::vector<uint8_t> bytes(2);
         MACstr2Buf(s, bytes.data(), 2);
         return Buf2StrHex(bytes.data(), 2);
     }, {{"01-a2-03", " 01 a2"}, {"01", " 01 00"}, {"01-zz", " 00 00"}, {"-", " 00 00"}}},

    {"GetLastVar", GetLastVar, {{"a$b$c", "c"}, {"a$", ""}, {"a", ""}}},
    {"GetDolCount", [](string &s) { return withOutput(GetDolCount, s); },
     {{"a$b$c", "2,c"}, {"a", "0,a"}, {"$", "1,"}}},
    {"GetMainDOI", [](string &s) { return withOutput(GetMainDOI, s); },
     {{"a$b$c$d", "0,a$b$c"}, {"a$b$c", "0,a$b$c"}, {"a$b$", "-1,"}, {"a$b", "-1,"}, {"", "-1,"}}},
    {"GetFCfromStr", [](string &s) { return withOutput(GetFCfromStr, s); },
     {{"a$CO$b", "0,CO"}, {"$CO", "0,CO"}, {"a$COX$b", "-1,"}, {"CO", "-1,"}, {"a$", "-1,"}}},
    {"IsWriteAble", [](string &s) { return show(IsWriteAble(s)); },
     {{"CO", "1"}, {"us", "1"}, {"st", "0"}, {"", "0"}}},
    {"GetPureLD", [](string &s) { return GetPureLD(s, "IED"); },
     {{"IEDctl/a$b", "ctl"}, {"IED/a", "IED"}, {"a$b/c", "a$b"}, {"other/a", "other"},
      {"IEDctl", "ctl"}, {"IEDa$b", ""}, {"", ""}}},
    {"IsRepBySample", [](string &s) { return show(IsRepBySample(s, "rep")); },
     {{"rep", "1"}, {"rep01", "1"}, {"rep0", "0"}, {"rep101", "0"}, {"repx", "0"}, {"re", "0"}}},

    {"GetDelimPos", [](string &s) { return show(GetDelimPos(s, ";", 1)); }, {{"a;b", "-1"}}},
    {"GetPrefByDelim", [](string &s) { return show(GetPrefByDelim(s, "::"), s); },
     {{"a::b", "a:,:b"}, {"a:b", ",a:b"}, {string(600, ':'), ":," + string(512, ':')}}},
    {"GetNumberFromPointCommaStr", [](string &s) {
         // -9 shows whether the number was written: ";" yields 0, but "" leaves -9. The text is
         // passed as both input and remainder, so the helper has to work when the two are the same
         // string.
         int n = -9;
         const bool found = GetNumberFromPointCommaStr(n, s, s);
         return show(found, n, s);
     }, {{"1;2;3", "1,1,2;3"}, {"7", "1,7,"}, {";", "1,0,"}, {"", "0,-9,"}}},
    {"GetFirstIdAfterPos", [](string &s) {
         // Position 2 lies just behind the first "::". In "::45::6" the number ends at the next
         // "::", and the position moves on to 6, where the "6" stands. Without a closing delimiter
         // the result is -1 and the position stays at 2, even when that is past the end of an
         // empty text.
         int pos = 2;
         const int id = GetFirstIdAfterPos(pos, "::", s);
         return show(id, pos);
     }, {{"::45::6", "45,6"}, {"::45", "-1,2"}, {"", "-1,2"}}},
    {"GetTwoIntByUdsMask", [](string &s) {
         // Tells empty numbers from a missing mask: "(|)" sets both to 0, while "()" has no bar
         // and leaves both at -9.
         int a = -9, b = -9;
         const int result = GetTwoIntByUdsMask(s, a, b);
         return show(result, a, b);
     }, {{"x(1|-2)(3|4)", "0,1,-2"}, {"(|)", "0,0,0"}, {"()", "-1,-9,-9"}, {"(1)|2", "-1,-9,-9"},
         {")(1|2)", "-1,-9,-9"}, {"(1|2", "-1,-9,-9"}, {"1|2)", "-1,-9,-9"}}},
    {"GetMaskIndexAfterPos", [](string &s) {
         // In "()(3:4)x" position 2 is the second opening bracket, and the search ends at 7, just
         // behind its closing one. In "(3:4)" position 2 is already past the bracket, so nothing
         // is found and the position stays.
         int pos = 2;
         const auto [a, b] = GetMaskIndexAfterPos(s, ":", pos);
         return show(a, b, pos);
     }, {{"()(3:4)x", "3,4,7"}, {"()(3)", "3,-1,5"}, {"(3:4)", "-1,-1,2"}, {"", "-1,-1,2"}}},
    {"GetArrayPosition", [](string &s) {
         // The count follows the semicolons: "(1|2);(3|4);(5|6)" gives 2 and the point 3,4, as the
         // last piece is not closed. A malformed piece counts but leaves the point alone. At the
         // tenth semicolon the result turns true and reading stops, so the last case keeps 1,2 and
         // not 3,4.
         int n = -9;
         jubPointQt point{};
         const bool full = GetArrayPosition(s, n, &point);
         return show(full, n, point.first, point.second);
     }, {{"(1|2);(3|4);(5|6)", "0,2,3,4"}, {"(1|2);)(;", "0,2,1,2"}, {"", "0,0,0,0"},
         {";;;;;;;;;(1|2);(3|4);", "1,10,1,2"}}},
};
// clang-format on

} // namespace

class ByteStringsTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before `answers` because of the `_data` suffix.
    void answers_data()
    {
        // The index is passed instead of the row, since an int needs no metatype declaration.
        QTest::addColumn<int>("row");
        for (size_t row = 0; row < std::size(kRows); ++row)
            QTest::newRow(kRows[row].name) << int(row);
    }

    void answers()
    {
        QFETCH(int, row);
        // Copies each pair, because the callable may change its input and the table is const.
        for (auto [input, expected] : kRows[row].cases) {
            // Built before the call, so a failure shows the input as it was. It stands on both
            // sides and cannot affect the comparison.
            const QString label = QString::fromStdString(input + " -> ");
            QCOMPARE(label + kRows[row].call(input).c_str(), label + expected.c_str());
        }
    }

    // A position that runs off the text throws, or trips the sanitizers.
    void survivesEveryShortText()
    {
        // Grows while it is walked: each text shorter than three characters appends its eleven
        // extensions. Lengths rise in order, so the first text of three ends the loop, leaving 1 +
        // 11 + 121 + 1331 = 1464 texts. The loop goes by index because appending may move the
        // vector's storage.
        std::vector<string> texts = {""};
        for (size_t i = 0; texts[i].size() < 3; ++i) {
            for (const char c : string("$/()|;: -1\xFF"))
                texts.push_back(texts[i] + c);
        }
        for (const Row &row : kRows) {
            // A fresh copy for each call, so that one row's changes do not reach the next text.
            for (string text : texts)
                row.call(text);
        }
    }
};

QTEST_GUILESS_MAIN(ByteStringsTest)
#include "tst_bytestrings.moc"
