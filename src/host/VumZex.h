#pragma once

// The C interface of the server's client library, libVumZex_x64.so.1. An operation that returns an
// int gives a ZEXResult unless it says otherwise. All texts are Windows-1251.
//
// These signatures have only met the stand-in; check them against the real library before use.

#include "host/VumZexRecords.h"

/// Answers of ZESockIsActive.
constexpr int kSocketsUnavailable = -8;
constexpr int kSocketsNotStarted = -2;

#pragma GCC visibility push(default)
extern "C" {

// Start-up and session

int ZESockIsActive();
int ZESockInit(int sockets);
int ZEXInit();
int ZEXCliCreate(ZEXCliSes **out);
int ZEXCliFree(ZEXCliSes *ses);
int ZEXCliOpen(ZEXCliSes *ses, const char *address, unsigned port, const char *login,
               const char *password, int one, int zero);
/// No reply slot is written after this.
int ZEXCliClose(ZEXCliSes *ses, int zero);

// Requests and messages

/// The reply is stored in *replySlot whenever it arrives, so the slot must outlive a time-out.
int ZEXCliRequest(ZEXCliSes *ses, const char *name, ZEXCliParam **request, ZEXCliParam **replySlot);
int ZEXCliMessage(ZEXCliSes *ses, const char *name, ZEXCliParam **message);
int ZEXCliSetArr(ZEXCliParam *param, const char *name, ZEArray *array, int one);
/// Afterwards the record is the library's, whatever the result.
int ZEXCliPost(ZEXCliSes *ses, ZEXCliParam *param);
int ZEXCliWaitResult(ZEXCliSes *ses, ZEXCliParam **replySlot, unsigned ms);
int ZEXCliPrmFree(ZEXCliParam *param, ZEXCliSes *ses);
/// *out is null when no message waits.
int ZEXCliGetMessage(ZEXCliSes *ses, ZEXCliParam **out, int zero);
/// The requests posted from here to ZEXCliBlockEnd are one transaction.
int ZEXCliBlockBeg(ZEXCliSes *ses);
/// Sends the block when `execute` is 1 and drops it when it is 0.
int ZEXCliBlockEnd(ZEXCliSes *ses, int execute, ZEXCliParam **replySlot);

// Fields; `owner` is the ZEXCliParam or the ZERData that the field belongs to

int ZERSetAsText(const ZERField *field, void *owner, int length, const void *bytes);
int ZERGetAsInt32(const ZERField *field, const void *owner, int *out);
/// The text is NUL-terminated and stays the library's.
int ZERGetTextPtr(const ZERField *field, const void *owner, const char **out);
int ZERGetVal(const ZERField *field, const void *owner, ZERVar *out);
int ZERSetVal(const ZERField *field, void *owner, const ZERVar *value);
/// Marks a field to be sent by an update.
int ZERSetUser(const ZERField *field, ZERData *record, int on);
int ZERSetFlags(ZERData *record, int flags);
ZERField *ZERFldByName(const ZEArray *array, const char *name);

// Record arrays

int ZEACreate(ZEArray **out, int zero);
int ZEADestroy(ZEArray *array);
int ZEXArrayUnPack(ZEArray *array, const char *packed, int one);
int ZEAKeyAdd(ZEArray *array, int n, const ZEAKeyDef *keys);
int ZEAKeyDel(ZEArray *array, int key);
int ZEARecSort(ZEArray *array, int key);
/// The record at a position in a key's order; null past the end.
ZERData *ZEARec(ZEArray *array, int key, int position);
/// The first record whose key equals the value, or null. Equal records follow it.
ZERData *ZEARecSeekV(ZEArray *array, int key, const ZERVar *value, int *position);
/// A pending record, which joins the array when it is posted.
ZERData *ZEARecNew(ZEArray *array);
/// An editable copy, which replaces the record when it is posted.
ZERData *ZEARecEdit(ZERData *record);
/// *position is the stored record's place in key 0.
int ZEARecPost(ZERData *record, int *position);
int ZEARecDel(ZERData *record);
int ZEAClearRec(ZEArray *array);
}
#pragma GCC visibility pop
