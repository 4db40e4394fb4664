#pragma once

#include "server/CZEArray.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

struct CVar;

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
    /// Runs a query and waits for its rows, which have no key; no array on failure.
    CZEArray SqlRequest(const char *query);
    /// The same, but a result whose first column is a text named KeyLink is ordered by it in key 0.
    CZEArray DoSqlRequest(const char *query);

    /// Sends the requests that `post` makes as one transaction and waits for its result. When
    /// `post` answers false, nothing is sent.
    BlockResult runBlock(const std::function<bool()> &post, unsigned timeoutMs);

    // The rest of the protocol, which the dialog does not use. Each answers whether it was posted.
    // Arguments named by a letter are passed through; only the server knows their meaning.

    /// Where the reply is to be stored, as a rule ReplySlot::address(); null when none is wanted.
    using Reply = ZEXCliParam **;

    bool EventNew(double a, double b, int code, const char *text1, const char *text2,
                  const char *text3, const void *data, int size, const char *text4);
    bool EventKwit(const char *text, int code);
    bool EventRequest(const int *codes, int count, double a, double b, bool flag, Reply reply);
    bool EventRequest(const char *text, Reply reply);
    bool EventUpdate(ZEArray *events, Reply reply);

    bool TagWrite(const char *tag, double a, std::uint8_t value, int b, double c);
    bool TagWrite(const char *tag, double a, int value, int b, double c);
    bool TagWrite(const char *tag, double a, double value, int b, double c);
    bool TagWrite(const char *tag, double a, const void *value, int size, int b, double c);
    bool TagWrite(const void *values, int size);
    bool MeasWrite(int id, double a, std::uint8_t value, int b, double c);
    bool MeasWrite(int id, double a, int value, int b, double c);
    bool MeasWrite(int id, double a, double value, int b, double c);
    bool MeasWrite(int id, double a, const void *value, int size, int b, double c);
    bool MeasWrite(const void *values, int size, Reply reply);
    bool ManualWrite(int a, double b, int c, double d, std::uint8_t e);
    bool MeasRead(int id, double time, Reply reply);
    bool MeasRead(int id, double from, double to, Reply reply);
    bool MeasRead(const void *request, int size, Reply reply);

    bool SqlExec(const char *statement, Reply reply);
    bool TblCreate(const char *name, ZEArray *table, ZEArray *tables, ZEArray *fields, Reply reply);
    bool TblChange(const char *name, ZEArray *table, ZEArray *tables, ZEArray *fields, Reply reply);
    bool TblDelete(const char *name, Reply reply);

    bool OperationRights(const char *operation, Reply reply);
    bool PacketExec(const char *name, const void *data, int size, Reply reply);
    /// Null arguments are sent as an empty list.
    bool CalcExec(const char *name, const CVar *arguments, Reply reply);
    bool UserDescription(Reply) { return false; }

    bool IcSave(const char *path, const char *ic, const char *time, Reply reply);
    bool IcLoad(const char *path, const char *ic, int modelTime, int nameIc, Reply reply);
    bool ChangeStatus(int status, Reply reply);

    // With `packet` these travel as a PacketExec.
    bool FileList(const char *dir, const char *mask, Reply reply, bool packet);
    bool FileGet(const char *dir, const char *name, Reply reply, bool packet);
    bool FileDel(const char *dir, const char *name, bool packet);
    bool FilePut(const char *dir, const char *name, const void *data, int size, bool packet);

    // These wait for the reply. One that is missing or damaged is a failure.

    struct Version
    {
        int majorNumber = 0;
        int minorNumber = 0;
        int release = 0;
    };
    struct MeasValRead
    {
        const void *data;
        int size;
    };

    /// Gives `err`.
    int GetSrvVersion(Version *version = nullptr);
    bool OperationRights(const char *operation);
    /// The decompressed values.
    std::optional<QByteArray> DoMeasRequest(const MeasValRead &request);
    /// What follows "key=" up to the end of its line.
    static std::optional<QByteArray> GetParamFromName(const QByteArray &text, const char *key);

    // Subscriptions. What is remembered of them changes only when the message was posted.

    /// "SUB_EVENT" replaces the event codes, any other name the parameter codes.
    bool SubSet(const int *codes, int count, const char *name);
    /// The filter has an Int32 and a Binary field. An empty one withdraws the filter of this key.
    bool SubEventExt(const ZEArray *filter, int key);
    bool EventInSub(int code);
    bool ParamInSub(int code);
    /// Both ends are included.
    static void QuickSort(int *values, int first, int last);
    static bool QuickSeek(const int *ascending, int count, int value);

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
