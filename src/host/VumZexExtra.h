#pragma once

// The operations of the client library that only the further requests of the protocol need. As in
// VumZex.h, an int is a ZEXResult unless it says otherwise.
//
// These signatures have only met the stand-in; check them against the real library before use.

#include "host/VumZex.h"

/// The arguments of a calculation. The caller provides the storage, whose true size is not known.
struct alignas(8) CVar
{
    std::uint8_t reserved[64];
};

#pragma GCC visibility push(default)
extern "C" {

// Fields

int ZERSetAsInt32(const ZERField *field, void *owner, std::int32_t value);
int ZERSetAsDouble(const ZERField *field, void *owner, double value);
int ZERSetAsByte(const ZERField *field, void *owner, std::uint8_t value);
int ZERSetAsBool(const ZERField *field, void *owner, bool value);
/// The bytes stay the library's.
int ZERGetTextRef(const ZERField *field, const void *owner, const char **bytes, int *length);
int ZEXCliSetAsInt32(ZEXCliParam *param, const ZERField *field, std::int32_t value);
int ZEXCliSetBlob(ZEXCliParam *param, const ZERField *field, int length, const void *bytes,
                  int zero);

// Record arrays

int ZEAFldAdd(ZEArray *array, int n, const ZEAFieldDef *fields);
/// Replaces all that `target` holds.
int ZEACopy(ZEArray *target, const ZEArray *source, int one);
/// The number of records, also of an array without keys.
int ZEARecCount(const ZEArray *array);

// Buffers; the caller frees what it is given with ZEMemFree

/// The packed length; 0 on failure.
int ZEAPack(const ZEArray *array, char **bytes);
int ZEXDataIsCompress(const void *bytes, int length, bool *out);
int ZEXDataDeCompress(const void *bytes, int length, int *outLength, char **out);
int ZEMemFree(void *buffer);

// Variants and time

int CVarInit(CVar *variant, int one);
int CVarSetArr(CVar *variant, int count);
/// The size of the serialised variant, which is all it gives for a null buffer; 0 or less on
/// failure.
int CVarToBuff(const CVar *variant, void *buffer, int size);
int CVarClear(CVar *variant, int one);
double CTimeNow();
}
#pragma GCC visibility pop
