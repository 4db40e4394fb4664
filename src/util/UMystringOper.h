#pragma once

// Conversions and parsers for byte strings. Positions count bytes, letter case means ASCII only,
// and nothing depends on the locale. A number is read as far as it goes, and is 0 if there is none.

#include <cstdint>
#include <string>
#include <utility>

// Numbers and flags

double Str2Float(const std::string &text);
int Str2Int(const std::string &text);
/// Reads hex digits without a prefix.
int Str2Hex(const std::string &text);
std::string Int2Str(int value);
std::string Int2Hex(int value);
/// A blank, then the value with six decimals.
std::string Float2Str(float value);
std::string Bool2Str(bool value);
bool Str2Bool(const std::string &text);

// Whole texts

/// These change the text in place and return a copy.
std::string Str2Lower(std::string &text);
std::string Str2Upper(std::string &text);
/// These take the text and leave it empty.
std::string Str2Lower(std::string *text);
std::string Str2Upper(std::string *text);
/// `strcmp` without regard to letter case.
int MyCompareSTLstringWOreg(std::string a, std::string b);
/// Trims blanks only, not other white space.
std::string TrimStr(const std::string &text);
std::string MyRestStr(const std::string &text, int pos);
std::string IPdot2IPds(std::string address);

// Bytes in hex

/// Decodes pairs of hex digits into `buf`, sets `n` to the number of bytes and returns it. Writes
/// nothing and returns 0 for an odd length, or -1 for a foreign character or more than `size`
/// bytes.
int OctStr2Buf(const std::string &text, uint8_t *buf, int size, int &n);
/// The same after removing all blanks from `text` in place.
int OctStr2Buf(char *text, uint8_t *buf, int size, int &n);
/// Each byte as a blank and two digits.
std::string Buf2StrHex(const uint8_t *buf, int n);
/// Decodes the first `n` bytes of an address such as "00-1a-2b-3c-4d-5e".
void MACstr2Buf(std::string address, uint8_t *buf, int n);

// References such as "Device/Node$CO$Pos$Oper"

std::string GetLastVar(const std::string &ref);
/// Counts the "$"; `rest` becomes the last part.
int GetDolCount(const std::string &ref, std::string &rest);
/// The first three parts; 0, or -1 when there are fewer.
int GetMainDOI(const std::string &ref, std::string &out);
/// The functional constraint, which is the second part; 0, or -1 unless it has two bytes.
int GetFCfromStr(const std::string &ref, std::string &fc);
bool IsWriteAble(std::string fc);
/// The logical device, without the prefix unless that would leave nothing before the "/".
std::string GetPureLD(const std::string &ref, const std::string &prefix);
/// Whether the name is the sample, alone or followed by a non-zero number of up to two digits.
bool IsRepBySample(const std::string &name, const std::string &sample);

// Lists such as "1;2;3" and "(1|2);(3|4);"

/// Always -1.
int GetDelimPos(const std::string &text, const std::string &delim, int count);
/// Takes the text up to and including the delimiter's first byte, leaving at most 512 bytes.
std::string GetPrefByDelim(std::string &text, const std::string &delim);
/// Splits off the first number; false for an empty text.
bool GetNumberFromPointCommaStr(int &n, const std::string &text, std::string &rest);
/// The number before the next delimiter, which `pos` then passes; -1 when none follows.
int GetFirstIdAfterPos(int &pos, const std::string &delim, const std::string &text);
/// Reads the first "(a|b)"; 0, or -1 when it is malformed.
int GetTwoIntByUdsMask(const std::string &text, int &a, int &b);
/// Reads the next "(a<delim>b)", which `pos` then passes. A number that is not there is -1.
std::pair<int, int> GetMaskIndexAfterPos(const std::string &text, const std::string &delim,
                                         int &pos);

struct jubPointQt
{
    int32_t first;
    int32_t reserved[2];
    int32_t second;
};

/// Counts the items ended by ";" into `n`, writing each "(a|b)" over the one before in `point`.
/// Stops, and answers true, at the tenth item.
bool GetArrayPosition(const std::string &text, int &n, jubPointQt *point);
