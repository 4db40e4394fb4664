// The C interface: start-up, sessions, requests and messages.

#include "client/PackedArray.h"
#include "client/ServerText.h"
#include "client/Session.h"
#include "host/VumZex.h"

using namespace standin;

namespace {

bool socketsStarted = false;
bool libraryStarted = false;

Session &session(ZEXCliSes *ses)
{
    return *static_cast<Session *>(ses);
}

int start(const char *function, bool &started)
{
    const int result = refusal(function);
    started = started || result == zexOk;
    return result;
}

int createParam(const char *function, ZEXCliSes *ses, Param::Role role, const char *name,
                ZEXCliParam **out, ZEXCliParam **replySlot)
{
    if (out)
        *out = nullptr;
    if (!ses || !name || !out)
        return zexBadParameters;
    if (const int result = refusal(function, CallKind::Session))
        return result;
    if (!ses->state)
        return zexSessionInactive;
    auto param = std::make_unique<Param>(role, name);
    param->replySlot = replySlot;
    *out = param.release();
    return zexOk;
}

} // namespace

int ZESockIsActive()
{
    if (refusal(__func__))
        return kSocketsUnavailable;
    return socketsStarted ? zexOk : kSocketsNotStarted;
}

int ZESockInit(int)
{
    return start(__func__, socketsStarted);
}

int ZEXInit()
{
    return socketsStarted ? start(__func__, libraryStarted) : zexSocketError;
}

int ZEXCliCreate(ZEXCliSes **out)
{
    if (!out)
        return zexBadParameters;
    const int result = libraryStarted ? refusal(__func__) : zexNotInitialised;
    *out = result == zexOk ? new Session : nullptr;
    return result;
}

int ZEXCliFree(ZEXCliSes *ses)
{
    if (!ses)
        return zexBadParameters;
    delete &session(ses);
    return zexOk;
}

int ZEXCliOpen(ZEXCliSes *ses, const char *address, unsigned port, const char *login,
               const char *password, int, int)
{
    if (!ses || !address || !login || !password)
        return zexBadParameters;
    if (const int result = refusal(__func__, CallKind::Session))
        return result;
    return session(ses).open(address, port, decodeText(login), decodeText(password));
}

int ZEXCliClose(ZEXCliSes *ses, int)
{
    if (!ses)
        return zexBadParameters;
    session(ses).close();
    return zexOk;
}

int ZEXCliRequest(ZEXCliSes *ses, const char *name, ZEXCliParam **request, ZEXCliParam **replySlot)
{
    return createParam(__func__, ses, Param::Role::Request, name, request, replySlot);
}

int ZEXCliMessage(ZEXCliSes *ses, const char *name, ZEXCliParam **message)
{
    return createParam(__func__, ses, Param::Role::Message, name, message, nullptr);
}

int ZEXCliSetArr(ZEXCliParam *param, const char *name, ZEArray *array, int)
{
    if (!param || !name || !array)
        return zexBadParameters;
    if (const int result = refusal(__func__))
        return result;
    static_cast<Param *>(param)->arrays[name] = pack(RecordArray::of(array));
    return zexOk;
}

int ZEXCliPost(ZEXCliSes *ses, ZEXCliParam *param)
{
    std::unique_ptr<Param> owned(static_cast<Param *>(param));
    if (!ses || !param)
        return zexBadParameters;
    return session(ses).post(std::move(owned), faultAt(__func__, CallKind::Session));
}

int ZEXCliWaitResult(ZEXCliSes *ses, ZEXCliParam **replySlot, unsigned)
{
    if (!ses || !replySlot)
        return zexBadParameters;
    return session(ses).wait(replySlot, faultAt(__func__, CallKind::Wait));
}

int ZEXCliPrmFree(ZEXCliParam *param, ZEXCliSes *ses)
{
    const int result = param && ses ? zexOk : zexBadParameters;
    delete static_cast<Param *>(param);
    return result;
}

int ZEXCliGetMessage(ZEXCliSes *ses, ZEXCliParam **out, int)
{
    if (out)
        *out = nullptr;
    if (!ses || !out)
        return zexBadParameters;
    const int result = refusal(__func__, CallKind::Session);
    return result != zexOk ? result : session(ses).nextMessage(out);
}

int ZEXCliBlockBeg(ZEXCliSes *ses)
{
    const int result = ses ? refusal(__func__, CallKind::Session) : zexBadParameters;
    return result != zexOk ? result : session(ses).beginBlock();
}

int ZEXCliBlockEnd(ZEXCliSes *ses, int execute, ZEXCliParam **replySlot)
{
    if (!ses)
        return zexBadParameters;
    return session(ses).endBlock(execute != 0, replySlot, faultAt(__func__, CallKind::Session));
}
