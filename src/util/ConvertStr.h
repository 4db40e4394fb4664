#pragma once

// The host speaks UTF-8 and the server Windows-1251; in between, texts are QString.

#include <QByteArray>
#include <QString>

#include <cstring>
#include <string>

/// The longest name or caption that is handed to the host or to the server.
constexpr int kMaxNameBytes = 255;

/// Decodes server text; a negative length reads up to the NUL.
QString GetRusQStr(const char *text, int length = -1);
QByteArray toServerText(const QString &text);
/// Re-encodes host text for the server. `len` only tells an empty text; `src` is read to its NUL.
QByteArray CharFromUtf8ToASCII(const char *src, size_t len);

/// The longest run of whole characters that takes at most `maxBytes` in UTF-8.
QString cutToBytes(const QString &text, int maxBytes = kMaxNameBytes);

/// The name as the server keeps it: one byte for each character, "?" for those that it lacks.
QString asServerName(const QString &text);
/// Blanks at the ends, and what is lost in copying a name to the other side, are no difference.
bool isSameName(const QString &hostName, const QString &serverName);

/// Fills a fixed UTF-8 field, cutting between characters and padding with NULs.
template <size_t Size>
void copyToField(char (&field)[Size], const QString &text)
{
    std::memset(field, 0, Size);
    const QByteArray bytes = cutToBytes(text, Size - 1).toUtf8();
    std::memcpy(field, bytes.constData(), bytes.size());
}

/// The text in the local 8-bit encoding.
std::string QStr2StdStr(const QString &text);
QByteArray QStr2Char(const QString &text);
QString CharToQStr(const char *utf8);
QString getShortFname(const QString &path);
