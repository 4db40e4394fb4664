#include "util/ConvertStr.h"

#include <QTextCodec>

namespace {

const QTextCodec *serverCodec()
{
    static const QTextCodec *const codec = QTextCodec::codecForName("Windows-1251");
    return codec;
}

// The codec opens a converter on every call, which would dominate a load of 100,000 signals.
const QString &decodedBytes()
{
    static const QString table = [] {
        QString characters;
        for (int code = 0; code < 256; ++code) {
            const char byte = char(code);
            const QString decoded = serverCodec()->toUnicode(&byte, 1);
            characters += decoded.isEmpty() ? QChar(code) : decoded.at(0);
        }
        return characters;
    }();
    return table;
}

bool isContinuationByte(char byte)
{
    return (uchar(byte) & 0xC0) == 0x80;
}

} // namespace

QString GetRusQStr(const char *text, int length)
{
    if (!text || length == 0)
        return {};
    if (length < 0)
        length = int(std::strlen(text));
    const QChar *table = decodedBytes().constData();
    QString result(length, Qt::Uninitialized);
    std::transform(text, text + length, result.data(),
                   [table](char byte) { return table[uchar(byte)]; });
    return result;
}

QByteArray toServerText(const QString &text)
{
    const bool isAscii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (isAscii)
        return text.toLatin1();

    QByteArray bytes;
    for (const uint code : text.toUcs4()) {
        const bool mayFit = !QChar::requiresSurrogates(code) && code != QChar::ReplacementCharacter;
        const int byte = mayFit ? decodedBytes().indexOf(QChar(code)) : -1;
        bytes += byte < 0 ? '?' : char(byte);
    }
    return bytes;
}

QByteArray CharFromUtf8ToASCII(const char *src, size_t len)
{
    return len == 0 ? QByteArray() : toServerText(CharToQStr(src));
}

QString cutToBytes(const QString &text, int maxBytes)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return text;
    int end = maxBytes;
    while (end > 0 && isContinuationByte(bytes.at(end)))
        --end;
    return QString::fromUtf8(bytes.constData(), end);
}

QString asServerName(const QString &text)
{
    return GetRusQStr(toServerText(text).left(kMaxNameBytes).constData());
}

bool isSameName(const QString &hostName, const QString &serverName)
{
    const QString ours = hostName.trimmed();
    const QString theirs = serverName.trimmed();
    const auto isStoredAs = [&](const QString &sent) {
        return asServerName(sent).trimmed() == theirs;
    };
    const QString cut = cutToBytes(hostName);
    return ours == theirs || ours == cutToBytes(theirs).trimmed()
           || ours == cutToBytes(serverName).trimmed() || isStoredAs(ours)
           || (cut != hostName && isStoredAs(cut));
}

std::string QStr2StdStr(const QString &text)
{
    return QStr2Char(text).toStdString();
}

QByteArray QStr2Char(const QString &text)
{
    return text.toLocal8Bit();
}

QString CharToQStr(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString getShortFname(const QString &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}
