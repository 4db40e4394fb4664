// The parsers of references and lists.

#include "util/UMystringOper.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

constexpr size_t npos = std::string::npos;
constexpr size_t kMaxRestBytes = 512;
constexpr size_t kMaxNumberBytes = 255;
constexpr int kMaxArrayItems = 10;

bool startsWith(const std::string &text, const std::string &prefix)
{
    // compare() clips the range to the text, so a text shorter than the prefix simply differs.
    return text.compare(0, prefix.size(), prefix) == 0;
}

/// Like `find`, but an empty delimiter occurs nowhere, so that no caller's loop stands still.
size_t findDelimiter(const std::string &text, const std::string &delim, size_t from = 0)
{
    return delim.empty() ? npos : text.find(delim, from);
}

// Returns what lies between two positions, both excluded: 0 and 4 in "(1|2)" give "1|2". A missing
// opening bracket is caught by the comparison too, because npos is the largest size_t.
std::optional<std::string> between(const std::string &text, size_t open, size_t close)
{
    if (close == npos || open >= close)
        return std::nullopt;
    return text.substr(open + 1, close - open - 1);
}

// Accepts the result of between() as it is, so a missing bracket and a missing delimiter both end
// as nullopt. "3|4" gives 3 and 4, and a side without digits counts as 0.
std::optional<std::pair<int, int>> splitNumbers(const std::optional<std::string> &text,
                                                const std::string &delim)
{
    const size_t at = text ? findDelimiter(*text, delim) : npos;
    if (!text || at == npos)
        return std::nullopt;
    return std::pair(Str2Int(text->substr(0, at)), Str2Int(text->substr(at + 1, kMaxNumberBytes)));
}

} // namespace

std::string GetLastVar(const std::string &ref)
{
    const size_t last = ref.rfind('$');
    return last == npos ? std::string() : ref.substr(last + 1);
}

int GetDolCount(const std::string &ref, std::string &rest)
{
    const int count = int(std::count(ref.begin(), ref.end(), '$'));
    // GetLastVar answers an empty text when there is no "$", whereas here the whole reference then
    // counts as the last part.
    rest = count == 0 ? ref : GetLastVar(ref);
    return count;
}

int GetMainDOI(const std::string &ref, std::string &out)
{
    const size_t first = ref.find('$');
    const size_t second = first == npos ? npos : ref.find('$', first + 1);
    // A second "$" at the very end leaves no third part. On failure `out` keeps its old value.
    if (second == npos || second + 1 == ref.size())
        return -1;
    // Without a third "$" the search gives npos and the whole reference is taken.
    // "A/B$CO$Pos$Oper" gives "A/B$CO$Pos".
    out = ref.substr(0, ref.find('$', second + 1));
    return 0;
}

int GetFCfromStr(const std::string &ref, std::string &fc)
{
    std::string rest = ref;
    // The returned prefix includes the "$", so it is empty only if there is none. Without this
    // test a bare two-byte reference would pass as a constraint.
    const bool hasSecondPart = !GetPrefByDelim(rest, "$").empty();
    const std::string code = rest.substr(0, rest.find('$'));
    fc = hasSecondPart && code.size() == 2 ? code : std::string();
    return fc.empty() ? -1 : 0;
}

bool IsWriteAble(std::string fc)
{
    constexpr std::array<std::string_view, 12> writable = {"co", "sp", "sv", "cf", "dc", "br",
                                                           "rp", "lg", "go", "gs", "ms", "us"};
    // Str2Lower empties its argument, which here is only the by-value copy. The table must stay in
    // lower case to match.
    return std::find(writable.begin(), writable.end(), Str2Lower(&fc)) != writable.end();
}

std::string GetPureLD(const std::string &ref, const std::string &prefix)
{
    const size_t slash = ref.find('/');
    // Without a slash the whole reference is taken as the device.
    std::string device = ref.substr(0, slash);
    // Removing a prefix of this length would leave nothing, so the device is returned whole.
    if (slash == prefix.size())
        return device;
    if (startsWith(device, prefix))
        device.erase(0, prefix.size());
    return device.find('$') == npos ? device : std::string();
}

bool IsRepBySample(const std::string &name, const std::string &sample)
{
    if (!startsWith(name, sample))
        return false;
    const std::string suffix = name.substr(sample.size());
    // With the sample "Q", the names "Q" and "Q12" match, while "Q0" and "Q123" do not.
    return suffix.empty() || (suffix.size() <= 2 && Str2Int(suffix) != 0);
}

int GetDelimPos(const std::string &, const std::string &, int)
{
    return -1;
}

std::string GetPrefByDelim(std::string &text, const std::string &delim)
{
    const size_t at = findDelimiter(text, delim);
    if (at == npos)
        return {};
    // Copied before `text` is overwritten. "a;b;c" gives "a;" and leaves "b;c"; a text without the
    // delimiter stays unchanged.
    std::string prefix = text.substr(0, at + 1);
    text = text.substr(at + 1, kMaxRestBytes);
    return prefix;
}

bool GetNumberFromPointCommaStr(int &n, const std::string &text, std::string &rest)
{
    if (text.empty())
        return false;
    const size_t end = text.find(';');
    // The number is read before `rest` is assigned, so a caller may pass the same string for both.
    // "1;2;3" gives 1 and "2;3"; the last number leaves `rest` empty, which ends a loop on the
    // next call.
    n = Str2Int(text.substr(0, end));
    rest = end == npos ? std::string() : text.substr(end + 1);
    return true;
}

int GetFirstIdAfterPos(int &pos, const std::string &delim, const std::string &text)
{
    // A negative position is refused before it can turn into a huge size_t. From 0, "1;2;" yields
    // 1 with `pos` 2, then 2 with `pos` 4, then -1 with `pos` unchanged.
    const size_t end = pos < 0 ? npos : findDelimiter(text, delim, pos);
    if (end == npos)
        return -1;
    const int id = Str2Int(text.substr(pos, end - pos));
    pos = int(end + delim.size());
    return id;
}

int GetTwoIntByUdsMask(const std::string &text, int &a, int &b)
{
    const auto numbers = splitNumbers(between(text, text.find('('), text.find(')')), "|");
    if (!numbers)
        return -1;
    // Both outputs are written only once the pair has been read completely.
    a = numbers->first;
    b = numbers->second;
    return 0;
}

std::pair<int, int> GetMaskIndexAfterPos(const std::string &text, const std::string &delim,
                                         int &pos)
{
    const size_t close = pos < 0 ? npos : text.find(')', pos);
    const std::optional<std::string> inside = between(text, text.find('(', pos), close);
    if (!inside)
        return {-1, -1};
    pos = int(close + 1);
    // In "(1|2);(3|4);" the first call gives 1 and 2 with `pos` 5, the second 3 and 4 with `pos`
    // 11. Without the delimiter, "(5)" gives 5 and -1.
    return splitNumbers(inside, delim).value_or(std::pair(Str2Int(*inside), -1));
}

bool GetArrayPosition(const std::string &text, int &n, jubPointQt *point)
{
    size_t start = 0;
    // `n` itself is the counter, so an early return leaves the number of finished items in it.
    // "(1|2);(3|4);" ends with `n` 2 and the point 3, 4; text after the last ";" is not counted.
    for (n = 0; n < kMaxArrayItems; ++n) {
        const size_t end = text.find(';', start);
        if (end == npos)
            return false;
        const std::string item = text.substr(start, end - start);
        // An item without a readable pair still counts, but leaves the point as it was.
        if (const auto numbers =
                splitNumbers(between(item, item.find('('), item.rfind(')')), "|")) {
            point->first = numbers->first;
            point->second = numbers->second;
        }
        start = end + 1;
    }
    return true;
}
