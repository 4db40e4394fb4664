#include "client/ServerText.h"

#include <QTextCodec>

#include <algorithm>
#include <array>
#include <cstring>

namespace standin {
namespace {

constexpr unsigned kFirstNonAscii = 0x80;
constexpr unsigned kHighestCharacter = 0x2122; // the trade mark sign

struct CodePage
{
    CodePage()
    {
        bytes.fill('?');
        const QTextCodec *codec = QTextCodec::codecForName("Windows-1251");
        for (unsigned code = 0; code < characters.size(); ++code) {
            const char byte = char(code);
            const QString decoded = codec->toUnicode(&byte, 1);
            characters[code] = decoded.isEmpty() ? QChar(code) : decoded.at(0);
            if (code >= kFirstNonAscii && characters[code].unicode() <= kHighestCharacter)
                bytes[characters[code].unicode()] = byte;
        }
    }

    std::array<QChar, 256> characters;
    /// By character, for those outside ASCII.
    std::array<char, kHighestCharacter + 1> bytes;
};

const CodePage &codePage()
{
    static const CodePage page;
    return page;
}

bool isAscii(std::string_view text)
{
    std::uint64_t bits = 0;
    for (std::uint64_t word = 0; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
        std::memcpy(&word, text.data(), sizeof word);
        bits |= word;
    }
    for (const char byte : text)
        bits |= uchar(byte);
    return (bits & 0x8080808080808080) == 0;
}

bool isContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

QString decodeText(std::string_view cp1251)
{
    QString text(int(cp1251.size()), Qt::Uninitialized);
    std::transform(cp1251.begin(), cp1251.end(), text.data(),
                   [&page = codePage()](char byte) { return page.characters[uchar(byte)]; });
    return text;
}

std::string_view encodeText(std::string_view utf8, std::string &buffer)
{
    if (isAscii(utf8))
        return utf8;
    if (buffer.size() < utf8.size())
        buffer.resize(utf8.size());

    const CodePage &page = codePage();
    char *out = buffer.data();
    const char *const end = utf8.data() + utf8.size();
    for (const char *in = utf8.data(); in != end;) {
        const uchar lead = *in++;
        if (lead < kFirstNonAscii) {
            *out++ = char(lead);
            continue;
        }
        int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        unsigned code = lead & (missing == 1 ? 0x1F : 0x0F);
        for (; missing > 0 && in != end && isContinuation(*in); --missing)
            code = code << 6 | (uchar(*in++) & 0x3F);
        *out++ = missing == 0 && code <= kHighestCharacter ? page.bytes[code] : '?';
    }
    return {buffer.data(), size_t(out - buffer.data())};
}

} // namespace standin
