#include "client/Session.h"

namespace standin {
namespace {

// Not local to a function: made when the library is loaded, it outlives the globals of its users.
std::set<Session *> sessions;

bool endsTheCall(std::optional<Fault> fault)
{
    return fault == Fault::Refuse || fault == Fault::LoseSession;
}

} // namespace

Session::Session() : ZEXCliSes{}
{
    sessions.insert(this);
}

Session::~Session()
{
    sessions.erase(this);
}

const std::set<Session *> &Session::all()
{
    return sessions;
}

int Session::open(const QString &address, unsigned port, const QString &login,
                  const QString &password)
{
    close();
    const QString path = qEnvironmentVariable("ZEX_STANDIN_DB");
    const bool answers =
        !path.isEmpty() && m_database.open(path)
        && m_database
               .value("SELECT up FROM Server WHERE address = ? COLLATE NOCASE AND port = ?",
                      {address, port})
               .toBool();
    if (!answers || !m_database.acceptsUser(login, password)) {
        disconnect();
        return answers ? zexBadLogin : zexConnectFailed;
    }
    m_database.execute(kSessionPageCache);
    m_events = std::make_unique<EventFeed>(m_database);
    state = 1;
    pollState = 1;
    return zexOk;
}

void Session::close()
{
    advance();
    disconnect();
}

void Session::lose()
{
    if (!state)
        return;
    disconnect();
    if (onSockClose)
        onSockClose(this, 0, true);
}

int Session::post(std::unique_ptr<Param> param, std::optional<Fault> fault)
{
    if (fault && endsTheCall(fault))
        return resultOf(*fault);
    if (!state)
        return zexSessionInactive;
    const bool isRequest = param->role == Param::Role::Request;
    if (isRequest && m_block && param->replySlot)
        return zexBlockOrder;
    if (fault && (!isRequest || m_block))
        return resultOf(*fault);

    notePosted(*param);
    if (!isRequest) {
        if (param->name == "SUB_EVENT")
            m_events->subscribe(param->value(0).value_or(""));
        return zexOk;
    }
    if (m_block) {
        m_block->push_back(std::move(param));
        return zexOk;
    }
    Exchange exchange;
    exchange.replySlot = param->replySlot;
    exchange.requests.push_back(std::move(param));
    return send(std::move(exchange), fault);
}

int Session::beginBlock()
{
    if (!state)
        return zexSessionInactive;
    if (m_block)
        return zexBlockOrder;
    m_block.emplace();
    return zexOk;
}

int Session::endBlock(bool execute, ZEXCliParam **replySlot, std::optional<Fault> fault)
{
    std::optional<Requests> block = std::exchange(m_block, std::nullopt);
    if (fault && endsTheCall(fault))
        return resultOf(*fault);
    if (!block)
        return state ? zexBlockOrder : zexSessionInactive;
    return execute ? send({std::move(*block), true, replySlot, false, nullptr}, fault) : zexOk;
}

int Session::wait(ZEXCliParam **replySlot, std::optional<Fault> fault)
{
    if (fault && m_underWay && m_underWay->replySlot == replySlot) {
        if (fault == Fault::LateReply)
            m_underWay->isLate = true;
        else
            m_underWay.reset();
    }
    advance();
    if (fault)
        return resultOf(*fault);
    if (*replySlot)
        return zexOk;
    return state ? zexTimeout : zexSessionInactive;
}

int Session::nextMessage(ZEXCliParam **out)
{
    advance();
    if (!state || (!m_events->hasFetched() && !checkServer()))
        return zexSessionInactive;
    if (std::optional<Event> event = m_events->next())
        *out = Param::notification(event->kind, event->code, std::move(event->text)).release();
    return zexOk;
}

void Session::push(Event event)
{
    if (state)
        m_events->push(std::move(event));
}

int Session::send(Exchange exchange, std::optional<Fault> fault)
{
    while (m_underWay)
        advance();
    if (!state)
        return zexSessionInactive;
    if (fault == Fault::TimeOut)
        return zexOk;

    const bool isAwaited = exchange.replySlot != nullptr;
    exchange.isLate = fault == Fault::LateReply;
    m_underWay = std::move(exchange);
    if (!isAwaited)
        advance();
    return state ? zexOk : zexSessionInactive;
}

void Session::advance()
{
    std::optional<Exchange> exchange = std::exchange(m_underWay, std::nullopt);
    if (!exchange || (!exchange->reply && !checkServer()))
        return;
    if (!exchange->reply) {
        exchange->reply = exchange->isBlock ? answerBlock(m_database, exchange->requests)
                                            : answer(m_database, *exchange->requests.front());
    }
    if (std::exchange(exchange->isLate, false))
        m_underWay = std::move(exchange);
    else if (exchange->replySlot)
        *exchange->replySlot = exchange->reply.release();
}

bool Session::checkServer()
{
    if (!m_database.value("SELECT up FROM Server").toBool())
        lose();
    return state != 0;
}

void Session::disconnect()
{
    state = 0;
    pollState = 0;
    m_block.reset();
    m_underWay.reset();
    m_events.reset();
    m_database.close();
}

} // namespace standin
