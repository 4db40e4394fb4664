#include "client/Control.h"

#include "client/Session.h"

namespace {

using zexcontrol::Fault;

struct State
{
    /// Empty for any function.
    std::string function;
    Fault fault = Fault::Refuse;
    /// 0 when no fault is armed.
    int callsLeft = 0;
    bool fired = false;

    bool recording = false;
    QVector<zexcontrol::Posted> posted;
    std::multimap<std::string, std::unique_ptr<standin::Param>> replies;
};

// Not local to a function: made when the library is loaded, it outlives the globals of its users.
State state;

bool canSuffer(standin::CallKind kind, Fault fault)
{
    using standin::CallKind;
    if (fault == Fault::Refuse)
        return kind != CallKind::Read;
    return kind == CallKind::Wait || (fault == Fault::LoseSession && kind == CallKind::Session);
}

} // namespace

namespace zexcontrol {

void failCall(const char *function, Fault fault, int n)
{
    state.function = function;
    state.fault = fault;
    state.callsLeft = n;
    state.fired = false;
}

void failNthCall(int n, Fault fault)
{
    failCall("", fault, n);
}

bool faultFired()
{
    return state.fired;
}

void notify(int kind, int code, const QByteArray &text)
{
    for (standin::Session *session : standin::Session::all())
        session->push({kind, code, text.toStdString()});
}

void recordPosts()
{
    state.recording = true;
}

QVector<Posted> takePosted()
{
    return std::exchange(state.posted, {});
}

void supplyReply(const char *request, int result, const QByteArray &data)
{
    state.replies.emplace(request, standin::Param::reply(result, data.toStdString()));
}

void supplyReplyFields(const char *request, const QMap<int, QByteArray> &fields)
{
    auto reply = std::make_unique<standin::Param>(standin::Param::Role::Reply);
    for (auto field = fields.begin(); field != fields.end(); ++field)
        reply->values.at(field.key()) = field->toStdString();
    state.replies.emplace(request, std::move(reply));
}

void reset()
{
    state = {};
}

} // namespace zexcontrol

namespace standin {

std::optional<Fault> faultAt(const char *function, CallKind kind)
{
    if (state.callsLeft <= 0)
        return {};
    const bool counts =
        state.function.empty() ? canSuffer(kind, state.fault) : state.function == function;
    if (!counts || --state.callsLeft > 0)
        return {};

    state.fired = true;
    if (state.fault == Fault::LoseSession) {
        for (Session *session : Session::all())
            session->lose();
    }
    return state.fault;
}

int resultOf(Fault fault)
{
    if (fault == Fault::Refuse)
        return zexSocketError;
    return fault == Fault::LoseSession ? zexSessionInactive : zexTimeout;
}

int refusal(const char *function, CallKind kind)
{
    const std::optional<Fault> fault = faultAt(function, kind);
    return fault ? resultOf(*fault) : zexOk;
}

void notePosted(const Param &param)
{
    if (!state.recording)
        return;
    zexcontrol::Posted posted;
    posted.name = QByteArray::fromStdString(param.name);
    posted.isRequest = param.role == Param::Role::Request;
    posted.hasReplySlot = param.replySlot != nullptr;
    for (int i = 0; i < Param::kFieldCount; ++i) {
        if (const Value value = param.value(i))
            posted.fields[i] = QByteArray(value->data(), int(value->size()));
    }
    for (const auto &[name, packed] : param.arrays)
        posted.arrays[QByteArray::fromStdString(name)] = QByteArray::fromStdString(packed);
    state.posted += posted;
}

std::unique_ptr<Param> takeSuppliedReply(const std::string &request)
{
    const auto first = state.replies.lower_bound(request);
    if (first == state.replies.end() || first->first != request)
        return nullptr;
    return std::move(state.replies.extract(first).mapped());
}

} // namespace standin
