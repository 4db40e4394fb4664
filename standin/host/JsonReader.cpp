/*
 * Pulls a JSON text off a device in chunks and leaves it to the caller's callbacks what becomes of
 * each member or element. Objects and arrays share one list loop that hands over at every item,
 * while single values are cut out as text and parsed by QJsonDocument. All reading goes through
 * peek and take, which share the chunk, the position and the line count that errors report.
 */
#include "standin/host/JsonReader.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace standin {
namespace {

constexpr int kChunkSize = 64 * 1024;

} // namespace

void JsonReader::readObject(const std::function<void(const QString &)> &readMember)
{
    readList('{', '}', [&] {
        const QJsonValue key = readValue();
        if (!key.isString())
            fail("a name in quotes is expected");
        expect(':');
        readMember(key.toString());
    });
}

void JsonReader::readArray(const std::function<void()> &readElement)
{
    readList('[', ']', readElement);
}

QJsonValue JsonReader::readValue()
{
    // The value reaches to the first separator outside all quotes and brackets.
    std::string text = "["; // a document cannot be a bare value
    int depth = 0;
    bool quoted = false;
    for (;;) {
        const char c = peek();
        const bool closes = c == '}' || c == ']';
        // A colon ends a value too, because names are read here as well. In [1,{"a":2}] the second
        // value ends at the ], since its own } has brought depth back to 0.
        if (!quoted && depth == 0 && (closes || c == ',' || c == ':'))
            break;
        text += take();
        // A backslash inside quotes takes the next character along, so an escaped quote does not
        // end the string.
        if (c == '"')
            quoted = !quoted;
        else if (quoted && c == '\\')
            text += take();
        else if (!quoted)
            depth += int(c == '{' || c == '[') - int(closes);
    }
    text += ']';

    QJsonParseError error{};
    const QByteArray bytes = QByteArray::fromRawData(text.data(), int(text.size()));
    const QJsonArray values = QJsonDocument::fromJson(bytes, &error).array();
    if (values.isEmpty())
        fail(error.error == QJsonParseError::NoError ? "a value is expected" : error.errorString());
    return values.first();
}

void JsonReader::readEnd()
{
    skipBlanks();
    if (!atEnd())
        fail("there is text after the end");
}

void JsonReader::fail(const QString &reason) const
{
    throw Error(QString("line %1: %2").arg(QString::number(m_line), reason).toStdString());
}

void JsonReader::readList(char open, char close, const std::function<void()> &readItem)
{
    expect(open);
    if (accept(close))
        return;
    // After a comma another item is due: in [1,] readValue finds no text before the ] and fails.
    do {
        readItem();
    } while (accept(','));
    expect(close);
}

bool JsonReader::accept(char token)
{
    skipBlanks();
    return peek() == token && take();
}

void JsonReader::expect(char token)
{
    if (!accept(token))
        fail(QString("'%1' is expected").arg(token));
}

void JsonReader::skipBlanks()
{
    while (!atEnd() && (peek() == ' ' || peek() == '\n' || peek() == '\r' || peek() == '\t'))
        take();
}

bool JsonReader::atEnd()
{
    // The next chunk is read only when this one is used up; an empty read counts as the end.
    if (m_position == m_chunk.size()) {
        m_chunk = m_device.read(kChunkSize);
        m_position = 0;
    }
    return m_chunk.isEmpty();
}

char JsonReader::peek()
{
    if (atEnd())
        fail("the text ends too early");
    return m_chunk.at(m_position);
}

char JsonReader::take()
{
    const char c = peek();
    ++m_position;
    m_line += int(c == '\n');
    return c;
}

} // namespace standin
