#pragma once

#include "server/CZEArray.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

/// The session with the Zex server. Only the GUI thread calls it. Texts are Windows-1251.
class ZEXService
{
public:
    /// How a client block ended.
    struct BlockResult
    {
        bool done = false;
        /// The library's or the server's code of the failure.
        int code = zexOk;
    };

    ZEXService();
    ~ZEXService();
    Q_DISABLE_COPY_MOVE(ZEXService)

    /// Closes first, so it also reopens.
    bool Open(const char *address, const char *login, const char *password, unsigned port);
    void Close();
    bool isEstablished() const { return ses && ses->state != 0; }

    bool SqlRequest(const char *query, ZEXCliParam **replySlot, const char *second = nullptr);
    bool SqlUpdate(const char *table, ZEArray *array, ZEXCliParam **replySlot);
    /// Runs a query and waits for its rows; no array on failure. A result whose first column is a
    /// text named KeyLink comes back ordered by it in key 0.
    CZEArray DoSqlRequest(const char *query);

    /// Sends the requests that `post` makes as one transaction and waits for its result. When
    /// `post` answers false, nothing is sent.
    BlockResult runBlock(const std::function<bool()> &post, unsigned timeoutMs);

    // The library's callbacks. Messages are polled instead, so both do nothing.
    virtual void OnMessage() {}
    virtual void OnSockClose(bool) {}

    /// Null when the library failed to start.
    ZEXCliSes *ses = nullptr;
    /// The result of the last library call.
    int err = zexOk;

private:
    friend class ReplySlot;

    static bool startLibrary();
    static void CliMessage(ZEXCliSes *session);
    static void CliSockClose(ZEXCliSes *session, unsigned, bool flag);

    /// The rows of a query as they arrive; no array on failure.
    CZEArray fetchRows(const char *query);

    static bool CliInit;

    /// Guards the two lists of subscribed codes, which are ascending.
    std::mutex m_mutex;
    std::vector<int> m_eventCodes;
    std::vector<int> m_paramCodes;
    CZEArray m_lastFilter;
    std::map<int, CZEArray> m_filters;
    /// The slots of replies that did not come in time; the library may write them until Close.
    std::vector<std::unique_ptr<ZEXCliParam *>> m_lateReplies;
};

/// The one session of the process.
extern ZEXService ZEXService_my;
