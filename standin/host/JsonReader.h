#pragma once

#include <QIODevice>
#include <QJsonValue>

#include <functional>
#include <stdexcept>

namespace standin {

/// Walks a JSON text piece by piece. QJsonDocument would hold the whole of a large configuration
/// several times over, so it only gets to parse the small values.
class JsonReader
{
public:
    struct Error : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    explicit JsonReader(QIODevice &device) : m_device(device) {}

    /// The callbacks must read exactly one value each time.
    void readObject(const std::function<void(const QString &key)> &readMember);
    void readArray(const std::function<void()> &readElement);
    QJsonValue readValue();
    void readEnd();

    /// Throws an Error that names the current line.
    [[noreturn]] void fail(const QString &reason) const;

private:
    void readList(char open, char close, const std::function<void()> &readItem);
    bool accept(char token);
    void expect(char token);
    void skipBlanks();
    bool atEnd();
    char peek();
    char take();

    QIODevice &m_device;
    QByteArray m_chunk;
    int m_position = 0;
    int m_line = 1;
};

} // namespace standin
