/*
 * Converts between byte strings and numbers, flags, letter case and hex bytes. The case functions
 * share one ASCII range shift, and flag parsing and the caseless comparison build on them. Hex
 * decoding funnels into the OctStr2Buf that takes a std::string, which checks the whole text
 * before it touches the buffer.
 */
#include "util/UMystringOper.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void shiftRange(std::string &text, char first, char last, char newFirst)
{
    for (char &c : text) {
        if (c >= first && c <= last)
            c = char(c - first + newFirst);
    }
}

bool isHexDigit(char c)
{
    return std::isxdigit(uchar(c));
}

} // namespace

double Str2Float(const std::string &text)
{
    // The host runs in a locale whose decimal separator may be a comma.
    const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    // Passing the locale to the call leaves the process-wide one alone.
    const double value = strtod_l(text.c_str(), nullptr, plain);
    freelocale(plain);
    return value;
}

int Str2Int(const std::string &text)
{
    return int(std::strtol(text.c_str(), nullptr, 10));
}

int Str2Hex(const std::string &text)
{
    // Since the prefix is added here, the text must not bring its own: "1f" gives 31, but "0x1f"
    // becomes "0x0x1f" and gives 0.
    return int(std::strtol(("0x" + text).c_str(), nullptr, 16));
}

std::string Int2Str(int value)
{
    return std::to_string(value);
}

std::string Int2Hex(int value)
{
    // The cast shows negative values in two's complement, so -1 gives "ffffffff".
    return QByteArray::number(uint(value), 16).toStdString();
}

std::string Float2Str(float value)
{
    std::array<char, 64> text{' '}; // The largest float has 39 digits before the point.
    // Sign, 39 digits, point and six decimals make 47 characters, so the conversion cannot run out
    // of room.
    const auto written =
        std::to_chars(text.begin() + 1, text.end(), value, std::chars_format::fixed, 6);
    return {text.begin(), written.ptr};
}

std::string Bool2Str(bool value)
{
    return value ? "true" : "false";
}

bool Str2Bool(const std::string &text)
{
    std::string lower = text;
    Str2Lower(lower);
    return lower == "true" || lower == "y" || lower == "1";
}

std::string Str2Lower(std::string &text)
{
    shiftRange(text, 'A', 'Z', 'a');
    return text;
}

std::string Str2Upper(std::string &text)
{
    shiftRange(text, 'a', 'z', 'A');
    return text;
}

std::string Str2Lower(std::string *text)
{
    // `*text` is an lvalue, so this picks the reference overload and does not recurse.
    Str2Lower(*text);
    return std::exchange(*text, {});
}

std::string Str2Upper(std::string *text)
{
    Str2Upper(*text);
    return std::exchange(*text, {});
}

int MyCompareSTLstringWOreg(std::string a, std::string b)
{
    return std::strcmp(Str2Upper(&a).c_str(), Str2Upper(&b).c_str());
}

std::string TrimStr(const std::string &text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    // A non-blank exists here, so the backward search succeeds. For "  ab " the positions are 2
    // and 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::string MyRestStr(const std::string &text, int pos)
{
    return pos >= 0 && size_t(pos) < text.size() ? text.substr(pos) : std::string();
}

std::string IPdot2IPds(std::string address)
{
    std::replace(address.begin(), address.end(), '.', '_');
    return address;
}

int OctStr2Buf(const std::string &text, uint8_t *buf, int size, int &n)
{
    if (text.size() % 2 != 0)
        return 0;
    if (int(text.size() / 2) > size || !std::all_of(text.begin(), text.end(), isHexDigit))
        return -1;
    // fromHex skips foreign characters instead of failing, hence the check of every digit before
    // it.
    const QByteArray bytes = QByteArray::fromHex(QByteArray::fromStdString(text));
    std::copy(bytes.begin(), bytes.end(), buf);
    n = bytes.size();
    return n;
}

int OctStr2Buf(char *text, uint8_t *buf, int size, int &n)
{
    if (!text)
        return -1;
    *std::remove(text, text + std::strlen(text), ' ') = '\0';
    return OctStr2Buf(std::string(text), buf, size, n);
}

std::string Buf2StrHex(const uint8_t *buf, int n)
{
    if (n <= 0)
        return {};
    // toHex puts blanks only between bytes, so the first one is added by hand: 0a and ff give " 0a
    // ff".
    return ' ' + QByteArray(reinterpret_cast<const char *>(buf), n).toHex(' ').toStdString();
}

void MACstr2Buf(std::string address, uint8_t *buf, int n)
{
    address.erase(std::remove(address.begin(), address.end(), '-'), address.end());
    std::vector<uint8_t> bytes(address.size() / 2);
    // Stays 0 when the address cannot be decoded, and then nothing is copied to `buf`.
    int decoded = 0;
    OctStr2Buf(address, bytes.data(), int(bytes.size()), decoded);
    std::copy_n(bytes.begin(), std::clamp(n, 0, decoded), buf);
}
